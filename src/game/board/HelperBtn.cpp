/*
 * Turns presses on a booster button into booster events and swaps its two looks in answer to
 * events. A press passes two gates, stock and then catapult, before OnHelperActivated goes out
 * with the button itself, from which HelperManager reads the kind. Listeners live from wake-up to
 * destruction. The loaded kind is not kept here: it is the static HelperManager::helperType,
 * shared by all buttons.
 */
#include "game/board/HelperBtn.h"

#include "game/board/HelperController.h"
#include "game/board/HelperManager.h"
#include "game/board/Shooter.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void HelperBtn::Awake() {
    HelperEvent::OnHelperDeactivated().AddListener(this, &HelperBtn::EnableHelper);
    HelperEvent::OnHelperBallShooted().AddListener(this, &HelperBtn::DisableAllHelper);
    GameplayEvent::OnActiveBallShooted().AddListener(this, &HelperBtn::DeactivateHelper);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &HelperBtn::ActiveHelper);
}

void HelperBtn::OnDestroy() {
    HelperEvent::OnHelperDeactivated().RemoveAllListenersOf(this);
    HelperEvent::OnHelperBallShooted().RemoveAllListenersOf(this);
    GameplayEvent::OnActiveBallShooted().RemoveAllListenersOf(this);
    GameplayEvent::OnAllFieldActionsEnd().RemoveAllListenersOf(this);
}

bool HelperBtn::CatapultReady() {
    Shooter* shooter = FindObjectOfType<Shooter>();
    if (!shooter) return false;
    // A second booster over a loaded one would lose the set-aside ball; a booster loaded mid-shot or
    // onto a locked catapult would be shot into a turn that is not the player's.
    return !shooter->isHelperEnable && HelperManager::helperType == BallType::Normal &&
           !shooter->IsTurnRunning() && !shooter->IsLocked();
}

void HelperBtn::OnClickBtn() {
    HelperController* stock = HelperController::Instance();
    // The stock is read afresh at each press, so a count that changed since the last one is
    // respected. No controller counts as no stock.
    canEnable = stock && stock->GetHelperCount(type) > 0;
    if (!canEnable) return;
    if (!CatapultReady()) {
        Debug::Log("Booster press refused: the catapult is not ready");
        return;
    }
    // Nothing is taken from the stock here; the press only announces the button.
    HelperEvent::OnHelperActivated().Invoke(this);
}

void HelperBtn::popHellper() {
    const Shooter* shooter = FindObjectOfType<Shooter>();
    // Both tests are needed: helperType tells which kind was chosen, and isHelperEnable tells that
    // the catapult holds a booster. With a Rainbow loaded, the Bomb button still shows its booster
    // look.
    const bool loaded = HelperManager::helperType == type && shooter && shooter->isHelperEnable;
    Show(helper, !loaded);
    Show(cancelBtn, loaded);
}

void HelperBtn::HelperEnd() {
    HelperEvent::OnHelperDeactivated().Invoke();
}

void HelperBtn::EnableHelper() {
    Show(helper, true);
    Show(cancelBtn, false);
}

void HelperBtn::DisableAllHelper() {
    Show(helper, false);
    Show(cancelBtn, false);
}

void HelperBtn::DeactivateHelper(Ball* /*ball*/) {
    canEnable = false;
}

void HelperBtn::ActiveHelper() {
    canEnable = true;
}

}  // namespace hexfall
