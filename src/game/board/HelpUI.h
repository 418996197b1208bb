#pragma once
// HelpUI: the four booster stock counters: Bomb, Ziczac, Rainbow and Firework, in that order.

#include <vector>

#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/board/Ball.h"

namespace hexfall {

class HelpUI final : public Component {
public:
    // Writes the four stocks as whole numbers.
    void UpdateHelper();
    // Refreshes at start, when a booster is loaded (after its stock was taken), shot or ended.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Text>> actionTxt;

private:
    void OnBallGenerated(Ball* ball);
};

}  // namespace hexfall
