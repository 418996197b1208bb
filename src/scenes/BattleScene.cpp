#include "scenes/BattleScene.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "game/battle/BossBGM.h"
#include "game/battle/GameStateManager.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/gear/PlayerController.h"
#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

using json = nlohmann::json;

Vector3 ReadPoint(const json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), 0};
}

// Keeps a fighter at `local` from the camera (z brought back to the board's plane).
void RideWithCamera(GameObject& fighter, Transform* camera, Vector3 local) {
    if (!camera) {
        fighter.transform().setPosition(local);
        return;
    }
    fighter.transform().SetParent(camera, false);
    fighter.transform().setLocalPosition({local.x, local.y, -camera->position().z});
}

// The hit effects play where the blow lands: the hero's slash on the boss, the boss's claws on the
// hero. They stay children of their fighter (whose effect controller plays them), riding with it.
void AimHitEffects(Transform& hero, Transform& boss) {
    if (Transform* slash = hero.Find("Slash")) slash->setPosition(boss.position());
    for (const char* claw : {"Claw1", "Claw2"})
        if (Transform* t = boss.Find(claw)) t->setPosition(hero.position());
}

// One log line per outcome of the fight, for scripted runs and bug reports.
class BattleOutcomeLog final : public Component {
protected:
    void Awake() override {
        BossEvent::OnGameWin().AddListener(this, "won", [] { Debug::Log("Boss fight won: level " + LevelName()); });
        GameplayEvent::OnGameOver().AddListener(this, "lost",
                                                [] { Debug::Log("Boss fight lost: level " + LevelName()); });
    }

private:
    static std::string LevelName() {
        const LevelData* level = LevelDataHolder::LevelData();
        return level ? level->LevelName() : "?";
    }
};

}  // namespace

void BuildBattle() {
    const json battle = LoadConfig("boss").value("battle", json::object());
    Canvas& canvas = MakeCanvas("BattleCanvas", static_cast<int>(ConfigFloat(battle, "canvasOrder", 10)));
    BuildBattleHud(canvas.transform());

    Camera* cam = Camera::main();
    Transform* camera = cam ? &cam->transform() : nullptr;
    // A boss level opened straight away (no menu visit yet) still fights with real hero stats.
    PlayerController::EnsureHeroStatsSaved();
    // Both stand on the floor beside the catapult, under the field's lowest balls, facing each other.
    const Vector3 heroAt = ReadPoint(battle, "heroPosition", {-8.0f, -8.5f, 0});
    const Vector3 bossAt = ReadPoint(battle, "bossPosition", {9.3f, -10.0f, 0});
    Player& hero = BuildHero(heroAt);
    RideWithCamera(hero.gameObject(), camera, heroAt);
    Boss& boss = BuildBossActor(bossAt);
    RideWithCamera(boss.gameObject(), camera, bossAt);
    AimHitEffects(hero.transform(), boss.transform());

    CreateGameObject("BossBGM").AddComponent<BossBGM>();
    CreateGameObject("BattleOutcomeLog").AddComponent<BattleOutcomeLog>();
}

}  // namespace hexfall::scenes
