// The boss scene as the game builds it for a boss level: the fight's pieces are in place and ride with
// the camera, and the board's end-of-fall line reaches past the side walls.

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/battle/BossBGM.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/DragonCtrl.h"
#include "game/battle/EffectUIManager.h"
#include "game/battle/HudControllers.h"
#include "game/battle/Player.h"
#include "game/board/LevelData.h"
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

}  // namespace
}  // namespace hexfall
