#pragma once
// HelperBtn: one booster button with its booster look (helper) and its cancel control (cancelBtn).
// A press loads the booster onto the catapult through OnHelperActivated; the cancel ends it.

#include "game/Common.h"
#include "game/board/Ball.h"

namespace hexfall {

class Shooter;

class HelperBtn final : public Component {
public:
    BallType Type() const { return type; }

    // The press: raises OnHelperActivated with this button only with stock above 0, no booster
    // loaded, no shot running and the catapult unlocked.
    void OnClickBtn();
    // After a press: the cancel control shows while this button's booster is loaded, else the booster.
    void popHellper();
    // The cancel: raises OnHelperDeactivated.
    void HelperEnd();
    // OnHelperDeactivated: booster shown, cancel hidden.
    void EnableHelper();
    // OnHelperBallShooted: both hidden.
    void DisableAllHelper();
    // OnActiveBallShooted: presses are refused until the turn ends.
    void DeactivateHelper(Ball* ball);
    // OnAllFieldActionsEnd: presses may load again.
    void ActiveHelper();
    // Whether the catapult can take a booster now (found by type in the scene; none: false).
    static bool CatapultReady();

    void Awake() override;
    void OnDestroy() override;

    BallType type = BallType::Bomb;
    Ref<GameObject> helper;
    Ref<GameObject> cancelBtn;
    bool canEnable = true;
};

}  // namespace hexfall
