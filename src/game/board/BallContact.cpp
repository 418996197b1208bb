// Ball: arrival at the target cell and the flight guard.

#include "game/board/Ball.h"
#include "game/board/HexCell.h"
#include "game/board/HexMetrics.h"
#include "game/board/LevelField.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void Ball::OnTriggerEnter2D(Collider2D& other) {
    // Only the flying shot ball lands; once it has, later touches of its cell change nothing (a
    // firework never counts as collided and reports every touch of its cell).
    if (!isActiveBall || !targetCell || isBallCollided) return;
    if (&other.gameObject() != &targetCell->gameObject()) return;
    if (isHelperBall)
        HelperEvent::OnHelperBallCollided().Invoke(this);
    else
        GameplayEvent::OnActiveBallCollided().Invoke(this);
    if (ballType == BallType::Firework) return;
    if (CircleCollider2D* collider = CircleCollider()) collider->setIsTrigger(false);
    isBallCollided = true;
}

void Ball::Update() {
    if (!isActiveBall || !isMoving || isBallCollided || ballType == BallType::Firework) {
        flightSeconds = 0;
        return;
    }
    flightSeconds += Time::deltaTime;
    bool aboveField = false;
    if (!flightField)
        if (GameObject* go = GameObject::Find("LevelField")) flightField = go->GetComponent<LevelField>();
    if (const LevelField* field = flightField.get(); field && field->FieldGrid()) {
        const HexGrid* grid = field->FieldGrid();
        if (const HexCell* top = grid->CellAt(0, grid->Height() - 1))
            aboveField = transform().position().y > top->transform().position().y + 2 * HexMetrics::kRowStep;
    }
    if (flightSeconds <= kMaxFlightSeconds && !aboveField) return;
    // A ball that missed every landing place ends the shot the way a ball without a target does.
    Debug::LogWarning(aboveField ? "Shot ball left the top of the field" : "Shot ball flew too long");
    flightSeconds = 0;
    targetCell = nullptr;
    isBallCollided = true;
    GameplayEvent::OnActiveBallCollided().Invoke(this);
}

bool Ball::DestroyBallOnce(ScoreType scoreType) {
    if (IsRemoved()) return false;
    DestroyBall(scoreType);
    return true;
}

}  // namespace hexfall
