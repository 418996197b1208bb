#pragma once
// SwipeMenu: pages laid out along a scroll bar, one per child of this object. While the pointer is
// held the bar follows the drag; after the release it eases toward the page nearest to where it was
// let go (a tenth of the way per frame).

#include <vector>

#include "game/Common.h"

namespace hexfall {

class SwipeMenu final : public Component {
  public:
    static constexpr float kEasePerFrame = 0.1f;

    Ref<GameObject> scrollBar;  // an object with a Scrollbar
    float scroll_pos = 0.5f;
    std::vector<float> pos;     // each page's bar value, 0..1

    void Update() override;
};

}  // namespace hexfall
