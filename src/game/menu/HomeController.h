#pragma once
// HomeController: the home page's top and side bars step aside while its map scrolls and come back
// once it rests.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Common.h"

namespace hexfall {

class HomeController final : public Component {
  public:
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kTopHiddenY = 890;     // TopElement's anchored y while scrolling
    static constexpr float kLeftHiddenX = -200;   // LeftElement's anchored x while scrolling
    static constexpr float kRightHiddenX = 200;   // RightElement's anchored x while scrolling

    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> TopElement, LeftElement, RightElement;
    Vector2 lastTopPos{}, lastLeftPos{}, lastRightPos{};

    // Stores the bars' anchored positions (each present one).
    void Start() override;
    // Moves the bars out while the scroll view moves, back to their stored places when it rests.
    void Update() override;

  private:
    TweenHandle topMove_, leftMove_, rightMove_;
};

}  // namespace hexfall
