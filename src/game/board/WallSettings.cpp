#include "game/board/WallSettings.h"

#include <algorithm>
#include <map>

#include "game/board/HexCell.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void WallSettings::Awake() {
    switch (position) {
        case WallPosition::Left:
            wallNormal = {1, 0};
            break;
        case WallPosition::Right:
            wallNormal = {-1, 0};
            break;
        case WallPosition::Bottom:
            wallNormal = {0, 1};
            break;
        case WallPosition::Top:
            wallNormal = {0, -1};
            break;
    }
    GameplayEvent::OnBallsDropStarted().AddListener(this, &WallSettings::SetDroppedBallsCells);
}

void WallSettings::Start() {
    if (GameObject* go = GameObject::Find("LevelField")) levelField = go->GetComponent<LevelField>();
}

void WallSettings::OnDestroy() {
    GameplayEvent::OnBallsDropStarted().RemoveListener(this, &WallSettings::SetDroppedBallsCells);
}

void WallSettings::SetDroppedBallsCells(const std::vector<HexCell*>& dropedBallsCells) {
    for (const HexCell* cell : dropedBallsCells)
        if (Ball* ball = cell ? cell->GetBall() : nullptr) dropedBalls.emplace_back(ball);
}

Ball* WallSettings::BallOf(Collider2D& collider) {
    if (Ball* ball = collider.gameObject().GetComponent<Ball>()) return ball;
    Rigidbody2D* rb = collider.attachedRigidbody();
    return rb ? rb->gameObject().GetComponent<Ball>() : nullptr;
}

void WallSettings::OnTriggerEnter2D(Collider2D& other) {
    Ball* ball = BallOf(other);
    if (!ball) return;
    switch (wallFunction) {
        case WallFunction::Destroy:
            DestroyContact(ball);
            break;
        case WallFunction::Reflect:
            if (position != WallPosition::Top && ball->ballType != BallType::Firework) {
                const Vector2 v = ball->targetVelocity;
                const float along = v.x * wallNormal.x + v.y * wallNormal.y;
                ball->targetVelocity = {v.x - 2 * along * wallNormal.x, v.y - 2 * along * wallNormal.y};
            }
            break;
        case WallFunction::AttachToField:
            // The flying ball is a trigger, so its touch of the wall stands for the solid contact; a
            // firework flies through everything until it leaves the view.
            if (ball->ballType != BallType::Firework) Attach(ball);
            break;
    }
}

void WallSettings::OnCollisionEnter2D(Collision2D& collision) {
    Ball* ball = collision.collider ? BallOf(*collision.collider) : nullptr;
    if (!ball || !ball->isActiveBall) return;
    if (wallFunction == WallFunction::AttachToField)
        Attach(ball);
    else if (wallFunction == WallFunction::Reflect)
        ball->_wallSettingsCollision = this;
}

void WallSettings::Attach(Ball* ball) {
    if (!ball->isActiveBall || ball->isBallCollided) return;
    ball->isBallCollided = true;
    GameplayEvent::OnActiveBallCollided().Invoke(ball);
}

void WallSettings::DestroyContact(Ball* ball) {
    const bool wasActive = ball->isActiveBall;  // the removal clears the flag
    if (!ball->DestroyBallOnce(ScoreType::Drop)) return;
    if (wasActive) {
        ball->isBallCollided = true;  // its flight is over
        EndTurn("shot ball reached the destroy wall");
        return;
    }
    const auto it = std::find(dropedBalls.begin(), dropedBalls.end(), Ref<Ball>(ball));
    if (it == dropedBalls.end()) return;  // not part of a drop: no shot waits for it
    dropedBalls.erase(it);
    std::erase_if(dropedBalls, [](const Ref<Ball>& b) { return !b; });
    if (!dropedBalls.empty()) return;
    GameplayEvent::OnBallsDropFinished().Invoke();
    EndTurn("last dropped ball reached the wall");
}

void WallSettings::EndTurn(const char* path) {
    if (LevelField* field = levelField.get()) {
        field->RaiseTurnEnd(path);
        return;
    }
    // Without the field there is no tally to report, but the shot must still end.
    Debug::LogWarning(std::string("No LevelField for the wall: ") + path);
    const LevelData* data = LevelDataHolder::LevelData();
    // The turn loop keeps a reference to the tally it is given, so the empty one must outlive the raise.
    static const std::map<BallColor, int> kNoTally;
    if (data && data->IsBossLevel())
        BossEvent::OnShootBallTurnEnd().Invoke(kNoTally);
    else
        GameplayEvent::OnAllFieldActionsEnd().Invoke();
    HelperEvent::OnHelperDeactivated().Invoke();
}

}  // namespace hexfall
