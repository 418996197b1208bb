// Shooter: loading a booster ball onto the catapult and taking it off again.

#include "game/board/HelperBtn.h"
#include "game/board/HelperController.h"
#include "game/board/Shooter.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void Shooter::ListenToHelpers() {
    HelperEvent::OnHelperActivated().RemoveListener(this, &Shooter::ActiveHelperBall);
    HelperEvent::OnHelperDeactivated().RemoveListener(this, &Shooter::RemoveHelperBall);
    GameplayEvent::OnAllFieldActionsEnd().RemoveListener(this, &Shooter::FinishHelperTurn);
    HelperEvent::OnHelperActivated().AddListener(this, &Shooter::ActiveHelperBall);
    HelperEvent::OnHelperDeactivated().AddListener(this, &Shooter::RemoveHelperBall);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &Shooter::FinishHelperTurn);
}

void Shooter::ActiveHelperBall(HelperBtn* btn) {
    if (!btn || isHelperEnable) return;
    const BallType kind = btn->Type();
    HelperController* stock = HelperController::Instance();
    if (!stock || stock->GetHelperCount(kind) <= 0) return;
    const Prefab* tpl = Getball(static_cast<int>(kind));
    if (!tpl) {
        // Nothing to load: the stock stays and the buttons and the manager go back to idle.
        Debug::LogError("No booster ball template for kind " + std::to_string(static_cast<int>(kind)));
        HelperEvent::OnHelperDeactivated().Invoke();
        return;
    }
    GameObject& go = Instantiate(*tpl, &transform());
    Ball* helperBall = go.GetComponent<Ball>();
    if (!helperBall) {
        Debug::LogError("The booster ball template has no Ball");
        Destroy(go);
        HelperEvent::OnHelperDeactivated().Invoke();
        return;
    }

    _tempBall = _activeBall;
    isHelperEnable = true;
    isHelperBallShooted = false;
    helperTurnEndSeen = false;
    helperTurnEndPending = false;
    if (Ball* next = _nextBall.get()) next->gameObject().SetActive(false);
    if (Ball* temp = _tempBall.get()) temp->gameObject().SetActive(false);
    // Taken before the ball is announced, so that counters refreshed by the announcement are current.
    stock->UseHelper(kind);

    HelperEvent::OnHelperBallGenerated().Invoke(helperBall);
    _helperBall = helperBall;
    _activeBall = helperBall;
    go.SetActive(true);
    if (shooterGFX) helperBall->transform().setEulerZ(shooterGFX->transform().eulerZ());
    GameplayEvent::OnActiveBallChanged().Invoke(helperBall);
    PlaceOnCatapult(*helperBall, currentBall.get());
    if (shooterGFX)
        if (Rigidbody2D* rb = helperBall->rb2d()) rb->setRotation(shooterGFX->transform().eulerZ());
}

void Shooter::RemoveHelperBall() {
    if (!_tempBall || !isHelperEnable) return;
    const bool shot = isHelperBallShooted;
    if (!shot)
        if (Ball* helperBall = _helperBall.get()) helperBall->DestroyBall();
    Ball* active = _tempBall.get();
    _activeBall = active;
    _tempBall = nullptr;
    _helperBall = nullptr;
    if (shooterGFX) active->transform().setEulerZ(shooterGFX->transform().eulerZ());
    GameplayEvent::OnActiveBallChanged().Invoke(active);
    active->gameObject().SetActive(true);
    if (Ball* next = _nextBall.get()) next->gameObject().SetActive(true);
    if (!shot || helperTurnEndSeen) {
        isHelperEnable = false;
        isHelperBallShooted = false;
        if (shot) isTurnRunning = false;  // the turn end skipped the advance: the shot used no ball
        return;
    }
    // The turn end of a shot booster is still to come (a boss level's, after the boss's action): the
    // catapult keeps counting the booster as loaded so that turn end does not advance past the ball
    // that never left the catapult.
    helperTurnEndPending = true;
}

void Shooter::FinishHelperTurn() {
    if (!isHelperEnable || !isHelperBallShooted) return;
    if (!helperTurnEndPending) {
        helperTurnEndSeen = true;  // the unload follows on OnHelperDeactivated
        return;
    }
    helperTurnEndPending = false;
    isHelperEnable = false;
    isHelperBallShooted = false;
    isTurnRunning = false;
}

}  // namespace hexfall
