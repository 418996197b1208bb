// The boss scene as the game builds it for a boss level: the fight's pieces are in place and ride with
// the camera, and the board's end-of-fall line reaches past the side walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BossBGM.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/DragonCtrl.h"
#include "game/battle/EffectUIManager.h"
#include "game/battle/HudControllers.h"
#include "game/battle/Player.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/frame/SoundManager.h"
#include "scenes/BattleScene.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class BossSceneTest : public testing_support::EngineTest {
protected:
    void Open(int level, const char* scene) {
        scenes::RegisterBoardScenes();
        LevelDataHolder::SetLevelData(LevelData::LoadLevel(level));
        app().world().LoadSceneNow(scene);
        Step(1);
    }
};

TEST_F(BossSceneTest, BossLevelBringsBothFightersTheHudAndTheBossMusic) {
    Open(10, "Boss");
    auto* machine = FindObjectOfType<BossStateManager>();
    ASSERT_NE(machine, nullptr);
    EXPECT_NE(machine->Dragon(), nullptr);
    EXPECT_NE(machine->BossAnimator(), nullptr);
    Player* hero = FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(FindObjectOfType<BossHUDController>(), nullptr);
    EXPECT_NE(FindObjectOfType<PlayerHUDController>(), nullptr);
    EXPECT_NE(FindObjectOfType<EffectUIManager>(), nullptr);
    EXPECT_NE(FindObjectOfType<BossBGM>(), nullptr);
    EXPECT_EQ(FindObjectOfType<GameplayBGM>(), nullptr);
    // The hero plays its own action through its state machine.
    EXPECT_NE(hero->gameObject().GetComponent<PlayerStateMachine>(), nullptr);
    // Both fighters follow the camera's scroll.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(machine->transform().parent(), &cam->transform());
    EXPECT_EQ(hero->transform().parent(), &cam->transform());
    EXPECT_FLOAT_EQ(machine->transform().position().z, 0);
}

TEST_F(BossSceneTest, OrdinaryLevelHasNoFight) {
    Open(1, "GamePlay");
    EXPECT_EQ(FindObjectOfType<BossStateManager>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Player>(), nullptr);
    EXPECT_NE(FindObjectOfType<GameplayBGM>(), nullptr);
}

TEST_F(BossSceneTest, EndOfFallLineReachesFarPastTheSideWalls) {
    // Falling balls are triggers and can drift out through the side walls; they must still end the drop.
    for (const char* scene : {"GamePlay", "Boss"}) {
        SCOPED_TRACE(scene);
        Open(scene[0] == 'B' ? 10 : 1, scene);
        GameObject* bottom = GameObject::Find("WallBottom");
        GameObject* left = GameObject::Find("WallLeft");
        GameObject* right = GameObject::Find("WallRight");
        ASSERT_TRUE(bottom && left && right);
        const float half = bottom->GetComponent<BoxCollider2D>()->size().x / 2;
        const float span = right->transform().position().x - left->transform().position().x;
        EXPECT_GE(half, 1.5f * span);  // a field width and more beyond each side wall
    }
}

// A screen rectangle in pixels, origin bottom-left.
struct ScreenRect {
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    void Add(Vector3 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    float height() const { return top - bottom; }
};

ScreenRect UiRect(const std::string& name) {
    ScreenRect r;
    if (GameObject* go = GameObject::Find(name))
        if (auto* rt = go->GetComponent<RectTransform>())
            for (Vector3 c : rt->GetWorldCorners()) r.Add(c);
    return r;
}

// Every drawn sprite under the named object, through the main camera.
ScreenRect SpritesRect(const std::string& name) {
    ScreenRect r;
    GameObject* go = GameObject::Find(name);
    if (!go) return r;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sr->sprite()) continue;
        const Bounds b = sr->bounds();
        r.Add(Camera::main()->WorldToScreenPoint(b.min()));
        r.Add(Camera::main()->WorldToScreenPoint(b.max()));
    }
    return r;
}

TEST_F(BossSceneTest, FightersAndTheirHudStandClearOfTheFieldTheCatapultAndTheBoosters) {
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    Open(10, "Boss");
    Step(320, 1.0f / 64);  // the opening scroll has placed the camera, the catapult and the boss
    ASSERT_NE(Camera::main(), nullptr);
    GameObject* shooter = GameObject::Find("Shooter");
    ASSERT_NE(shooter, nullptr);
    // The aim line starts at the catapult's pivot and only goes up from it.
    const float pivotY = Camera::main()->WorldToScreenPoint(shooter->transform().position()).y;
    std::vector<std::pair<std::string, ScreenRect>> obstacles = {
        {"CatapultBase", SpritesRect("CatapultBase")},
        {"ChangeBallCircle", SpritesRect("ChangeBallCircle")},
        {"CountBall", UiRect("CountBall")}};
    for (const char* kind : {"Bomb", "Ziczac", "Rainbow", "Firework"})
        obstacles.emplace_back(std::string(kind) + "Btn", UiRect(std::string(kind) + "Btn"));
    for (const auto& [name, o] : obstacles) ASSERT_GT(o.height(), 0) << name << " was not found";

    for (const char* hud : {"PlayerHUD", "PlayerEffects", "BossHUD", "BossEffects"}) {
        SCOPED_TRACE(hud);
        const ScreenRect r = UiRect(hud);
        ASSERT_GT(r.height(), 0);
        EXPECT_LT(r.top, pivotY);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, 540);
        for (const auto& [name, o] : obstacles)
            EXPECT_FALSE(r.Overlaps(o))
                << "over " << name << " (" << o.left << ".." << o.right << ", " << o.bottom << ".." << o.top
                << ") from (" << r.left << ".." << r.right << ", " << r.bottom << ".." << r.top << ")";
    }

    // The fighters stand under the field's lowest ball, on the screen, at a readable size.
    const Vector3 lowest = FindObjectOfType<LevelField>()->LastBallPos->transform().position();
    const float lowestBall =
        Camera::main()->WorldToScreenPoint(lowest - Vector3{0, 1.1f, 0}).y;  // its bottom
    for (const char* fighter : {"Hero", "BossGFX"}) {
        SCOPED_TRACE(fighter);
        const ScreenRect r = SpritesRect(fighter);
        EXPECT_LT(r.top, lowestBall);
        EXPECT_GE(r.height(), 150);
        EXPECT_GE(r.left, -20);
        EXPECT_LE(r.right, 560);
        EXPECT_GT(r.bottom, 0);
    }
    // Each fighter's bars sit under it, on its own side.
    EXPECT_LT(UiRect("PlayerHUD").right, SpritesRect("BossGFX").left);
    EXPECT_GT(UiRect("BossHUD").left, SpritesRect("Hero").right);

    // Each side's hit effect plays on the other fighter.
    Player* hero = FindObjectOfType<Player>();
    auto* boss = FindObjectOfType<BossStateManager>();
    ASSERT_TRUE(hero && boss);
    const auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(hero->transform().Find("Slash")->position(), boss->transform().position()));
    for (const char* claw : {"Claw1", "Claw2"})
        EXPECT_TRUE(near(boss->transform().Find(claw)->position(), hero->transform().position())) << claw;
}

}  // namespace
}  // namespace hexfall
