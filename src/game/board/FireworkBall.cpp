#include "game/board/FireworkBall.h"

#include "engine/render/Camera.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall {

void FireworkBall::Start() {
    if (GameObject* hit = Hitbox.get()) Collider = hit->GetComponent<Collider2D>();
    Debug::Log(std::string("Start Firework isDestroyed = ") + (isDestroyed ? "True" : "False"));
}

void FireworkBall::Update() {
    if (isDestroyed) return;
    Ball* b = ball.get();
    const Camera* cam = Camera::main();
    if (!b || !cam) return;
    const Vector3 v = cam->WorldToViewportPoint(b->transform().position());
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return;
    isDestroyed = true;
    Debug::Log("Destroy Firework");
    b->DestroyBall(ScoreType::Destroy);
    if (isCollided) {
        HelperEvent::OnAllHelperTargetDestroyed().Invoke();
        return;
    }
    // A miss ends the shot the way every shot ends, so a boss level's turn loop hears it too.
    if (GameObject* go = GameObject::Find("LevelField"))
        if (LevelField* field = go->GetComponent<LevelField>()) {
            field->RaiseTurnEnd("firework struck nothing");
            return;
        }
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
