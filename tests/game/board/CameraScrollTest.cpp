/*
 * Checks how CheckPush scrolls the board view, once when a level opens and again after a turn,
 * keeping the catapult locked until the view is in place. A test calls Build to watch the opening,
 * or Open to start after it, then moves balls, fires a turn event and steps time by tenths of a
 * second. Ball heights decide where the camera goes; the player area is measured from the camera
 * and the bottom wall from the area. The listeners share one event list, which shows the order of
 * the opening's two announcements. The last tests cover the camera's fit to the screen and the
 * real scenes.
 */
#include "game/frame/PlayerPrefsConst.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/GameStateManager.h"
#include "game/board/Ball.h"
#include "game/board/CameraSettings.h"
#include "game/board/CheckPush.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// A bare catapult: its two pointer areas, no level of its own.
Shooter& MakeCatapult() {
    GameObject& go = CreateGameObject("Catapult");
    go.AddComponent<BoxCollider2D>();
    go.AddComponent<CircleCollider2D>();
    return go.AddComponent<Shooter>();
}

// Swaps in a backend of the given size, so a test chooses the aspect ratio, width / height, that
// the device check and the camera fit depend on.
void SetScreen(int width, int height) {
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(width, height));
}

float Y(const GameObject& go) {
    return go.transform().position().y;
}

// Keeps x but resets z to 0, so Build places the camera, which sits at z -10, without this helper.
void SetY(GameObject& go, float y) {
    go.transform().setPosition({go.transform().position().x, y, 0});
}

// A 1080 x 1920 screen ("Ip8": the catapult area 13.59 below the camera), a camera of half-height 10,
// the highest ball at 12 and the lowest at 2; linear moves of 1 s (opening) and 0.5 s (per turn).
class CameraScrollTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size is set before a test builds anything, so the opening already finds the aspect
        // of 0.5625 that selects the 13.59 offset.
        SetScreen(1080, 1920);
        GameplayEvent::OnGameFieldSetupDone().AddListener(nullptr, "t",
                                                          [this] { events.push_back("SetupDone"); });
        GameplayEvent::OnMoveGameObjectDone().AddListener(nullptr, "t",
                                                          [this] { events.push_back("MoveDone"); });
    }
    // Takes no step, so a test can still change the field before the opening starts on the first
    // Step. The walls and the area begin away from their expected heights, so a value left
    // untouched can't pass for a computed one.
    CheckPush& Build(bool tutorial = false) {
        camera = &CreateGameObject("Main Camera");
        camera->transform().setPosition({0, 0, -10});
        camera->AddComponent<Camera>().setOrthographicSize(10);
        topWall = &CreateGameObject("WallTop");
        SetY(*topWall, 30);
        botWall = &CreateGameObject("WallBottom");
        SetY(*botWall, -50);
        area = &CreateGameObject("PlayerArea");
        SetY(*area, -40);
        field = &CreateGameObject("LevelField").AddComponent<LevelField>();
        highest = &CreateGameObject("High").AddComponent<Ball>();
        SetY(highest->gameObject(), 12);
        lowest = &CreateGameObject("Low").AddComponent<Ball>();
        SetY(lowest->gameObject(), 2);
        field->FirstBallPos = highest;
        field->LastBallPos = lowest;
        catapult = &MakeCatapult();
        auto& p = CreateGameObject("CheckPush").AddComponent<CheckPush>();
        p.Camera1 = camera;
        p.mainCamera = camera->GetComponent<Camera>();
        p.PlayerArea = area;
        p.TopWall = topWall;
        p.BotWall = botWall;
        p.levelField = field;
        p.moveCameraDuration = 1;
        p.moveCameraEase = Ease::Linear;
        p.moveCamAfterShoot = 0.5f;
        p.moveCamAfterShootBall = Ease::Linear;
        p.isTutorialEnable = tutorial;
        push = &p;
        return p;
    }
    // Opens the level and runs the opening to its end.
    void Open(bool tutorial = false) {
        Build(tutorial);
        // Forty steps give 4 s for an opening of 2.3 s. The list is cleared afterwards, so an
        // empty list later means nothing was announced since the opening.
        Step(40);
        ASSERT_EQ(events, (std::vector<std::string>{"SetupDone", "MoveDone"}));
        events.clear();
    }

    std::vector<std::string> events;
    GameObject *camera = nullptr, *topWall = nullptr, *botWall = nullptr, *area = nullptr;
    LevelField* field = nullptr;
    Ball *highest = nullptr, *lowest = nullptr;
    Shooter* catapult = nullptr;
    CheckPush* push = nullptr;
};

TEST(CheckPushDevice, ScreenShapeSelectsTheCatapultOffset) {
    testing_support::LogCapture logs;
    App app;
    struct Case {
        int width, height;
        const char* type;
        float offset;
    };
    // 1080 / 1920 is 0.5625, 1536 / 2048 is 0.75 and 1080 / 2160 is 0.5. An aspect in neither the
    // Ip8 nor the Ipad range falls back to Ip, while 1.08, wider than high, still counts as Ipad.
    const Case cases[] = {{1080, 1920, "Ip8", 13.59f}, {1536, 2048, "Ipad", 8.58f}, {1080, 2160, "Ip", 17.8f},
                          {700, 1000, "Ip", 17.8f},  // exactly 0.7 belongs to neither range
                          {1080, 1000, "Ipad", 8.58f}, {800, 2000, "Ip", 17.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        SetScreen(c.width, c.height);
        EXPECT_EQ(CheckPush::CheckDeviceType(), c.type);
        EXPECT_FLOAT_EQ(CheckPush::DeviceOffset(CheckPush::CheckDeviceType()), c.offset);
    }
}

TEST_F(CameraScrollTest, OpeningPlacesTheViewAboveTheFieldThenScrollsToTheLowestBall) {
    Build();
    Step(1);  // the view's bottom edge on the highest ball; the catapult is locked at once
    EXPECT_FLOAT_EQ(Y(*camera), 22);
    EXPECT_TRUE(catapult->IsLocked());
    EXPECT_FALSE(push->checkUpdate);
    // 0.5 s wait, 1 s scroll, 0.8 s slide: nothing is announced before 2.3 s have passed.
    Step(18);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(catapult->IsLocked());
    // Nineteen steps made 1.9 s; these six bring it to 2.5 s, just past the 2.3 s the opening
    // needs.
    Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"SetupDone", "MoveDone"}));
    EXPECT_FLOAT_EQ(Y(*camera), -1);            // lowest ball - 3
    EXPECT_FLOAT_EQ(Y(*topWall), 14.3f);        // highest ball + 2.3
    EXPECT_FLOAT_EQ(Y(*area), -1 - 13.59f);     // camera - the device's offset
    EXPECT_FLOAT_EQ(Y(*botWall), -1 - 21.59f);  // area - 8
    // The gap from the camera up to the lowest ball: 2 - (-1) = 3.
    EXPECT_FLOAT_EQ(push->saveLastPosYLastBall, 3);
    EXPECT_FLOAT_EQ(push->rangePlayerAreaToCam, 13.59f);
    // The view's top edge: camera -1 + half-height 10.
    EXPECT_FLOAT_EQ(push->topCam.y, 9);
    EXPECT_TRUE(push->firstMoveDone);
    EXPECT_FALSE(catapult->IsLocked());
    Step(8);
    EXPECT_EQ(events.size(), 2u);  // the opening runs once
}

TEST_F(CameraScrollTest, OpeningWaitsForTheFieldsHighestBall) {
    Build();
    // Without a highest ball there is nothing to place the view by. The opening must stay pending,
    // with checkUpdate true and the camera still at 0, and start on the first step after the ball
    // appears.
    field->FirstBallPos = nullptr;
    Step(4);
    EXPECT_TRUE(push->checkUpdate);
    EXPECT_FLOAT_EQ(Y(*camera), 0);
    field->FirstBallPos = highest;
    Step(1);
    EXPECT_FALSE(push->checkUpdate);
    EXPECT_FLOAT_EQ(Y(*camera), 22);
}

TEST_F(CameraScrollTest, TurnThatChangesNothingLocksBrieflyAndKeepsTheView) {
    Open();
    // The lock is set inside Invoke, before any step, so the catapult isn't free between the
    // turn's end and the decision whether to move.
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    EXPECT_TRUE(catapult->IsLocked());
    Step(1);  // 0.1 s later
    EXPECT_FALSE(catapult->IsLocked());
    Step(8);
    EXPECT_FLOAT_EQ(Y(*camera), -1);
    EXPECT_FLOAT_EQ(Y(*area), -14.59f);
    // The opening left the wall only 2.3 above the highest ball, so it moves here although the
    // camera doesn't: 12 + 4.6 = 16.6.
    EXPECT_FLOAT_EQ(Y(*topWall), 16.6f);  // highest ball + 4.6
    EXPECT_FLOAT_EQ(push->MoveHeight, 0);
    EXPECT_TRUE(events.empty());
}

struct TurnMove {
    const char* name;
    float lowestY;
    float cameraY;
    bool goThrough;
};

class CameraTurnMoveTest : public CameraScrollTest, public testing::WithParamInterface<TurnMove> {};

TEST_P(CameraTurnMoveTest, AfterEachTurnTheViewFollowsTheLowestBall) {
    const TurnMove& c = GetParam();
    Open();
    SetY(lowest->gameObject(), c.lowestY);
    BossEvent::OnPlayerShootBallEnd().Invoke();
    Step(1);  // the move starts after 0.1 s; the catapult stays locked while it runs
    EXPECT_TRUE(catapult->IsLocked());
    Step(5);
    EXPECT_FLOAT_EQ(Y(*camera), c.cameraY);
    EXPECT_FLOAT_EQ(Y(*area), c.cameraY - 13.59f);
    EXPECT_FLOAT_EQ(Y(*botWall), c.cameraY - 21.59f);
    EXPECT_FLOAT_EQ(Y(*topWall), 16.6f);
    EXPECT_EQ(push->isGoThrought, c.goThrough);
    EXPECT_FALSE(catapult->IsLocked());
    EXPECT_TRUE(events.empty());  // the after-turn moves announce nothing
}

// The first two cases keep the gap of 3: -2 - 3 = -5 and 4 - 3 = 1. The third would give 10 - 3 =
// 7 that way, but there the highest ball decides: camera 10, top edge 20 = 12 + 8. The names
// become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CheckPush, CameraTurnMoveTest,
    testing::Values(TurnMove{"DownBy4CameraFollowsDown", -2, -5, false},
                    TurnMove{"UpBy2CameraFollowsUp", 4, 1, false},
                    // up by 8 reaches the top: the view's top stops 8 above the highest ball
                    TurnMove{"UpBy8ViewStopsAtTheHighestBall", 10, 12 - 10 + 8, true}),
    [](const testing::TestParamInfo<TurnMove>& info) { return std::string(info.param.name); });

TEST_F(CameraScrollTest, ViewAlreadyAtTheHighestBallStaysAndUnlocksWhenItsTopPassesTheWall) {
    Open();
    SetY(lowest->gameObject(), 10);
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(8);
    ASSERT_TRUE(push->isGoThrought);
    ASSERT_FLOAT_EQ(Y(*camera), 10);
    // Following the ball would mean 11 - 3 = 8, below the present 10; with the view already at the
    // top, the camera must stay where it is.
    SetY(lowest->gameObject(), 11);
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(1);
    // No move: the view's top (20) is above the top wall (16.6), which unlocks at once.
    EXPECT_FALSE(catapult->IsLocked());
    Step(8);
    EXPECT_FLOAT_EQ(Y(*camera), 10);
    EXPECT_FLOAT_EQ(Y(*area), 10 - 13.59f);
    EXPECT_FLOAT_EQ(push->topCam.y, 20);
}

TEST_F(CameraScrollTest, TutorialKeepsTheCatapultLockedAfterEveryMove) {
    Open(true);
    SetY(lowest->gameObject(), -2);
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(8);
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(8);
    EXPECT_FLOAT_EQ(Y(*camera), -5);
    EXPECT_TRUE(catapult->IsLocked());
    push->isTutorialEnable = false;  // the tutorial's last step
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(2);
    EXPECT_FALSE(catapult->IsLocked());
}

TEST_F(CameraScrollTest, EmptiedBoardLeavesTheCatapultLocked) {
    Open();
    // With no ball left there is no height to follow, so the turn's end locks the catapult and
    // neither a move nor a release comes after it.
    Destroy(lowest->gameObject());
    Destroy(highest->gameObject());
    Step(1);
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    Step(8);
    EXPECT_TRUE(catapult->IsLocked());
    EXPECT_FLOAT_EQ(Y(*camera), -1);
}

TEST_F(CameraScrollTest, CameraFitKeepsTheReferenceWidthOrHeight) {
    SetScreen(1080, 2160);  // aspect 0.5 against the reference 0.5625
    struct Case {
        float match, size;
    };
    // Match 0 keeps the width: 10 x 0.5625 / 0.5 = 11.25. Match 1 keeps the height: 10. A value
    // between blends the two, 0.5 giving 10.625, and one outside 0 to 1 acts as the nearer end.
    const Case cases[] = {{0, 11.25f}, {1, 10}, {0.5f, 10.625f}, {2, 10}, {-1, 11.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        GameObject& go = CreateGameObject("Main Camera");
        go.AddComponent<Camera>().setOrthographicSize(10);
        // The component is added between BeginBuild and EndBuild so that _match is set before the
        // fit runs.
        app().world().BeginBuild();
        auto& fit = go.AddComponent<CameraSettings>();
        fit._match = c.match;
        app().world().EndBuild();
        Step(1);
        EXPECT_FLOAT_EQ(go.GetComponent<Camera>()->orthographicSize(), c.size);
        EXPECT_FLOAT_EQ(fit.WorldViewportMax().y, c.size);
        Destroy(go);
        Step(1);
    }
    // No Step follows: the missing camera must be reported while the component is being added.
    CreateGameObject("NoCamera").AddComponent<CameraSettings>();
    EXPECT_TRUE(logs.Contains("Camera is not found!"));
}

TEST_F(CameraScrollTest, LevelScenesScrollToTheFieldAndAnnounceTheSetUp) {
    scenes::RegisterBoardScenes();
    PlayerPrefs::SetInt(PlayerPrefsConst::DONE_TUTORIAL, 1);  // the first level's guide would hold the catapult
    struct Case {
        int level;
        const char* scene;
    };
    // The order matters: the boss scene's GameStateManager outlives its scene, so level 1 loaded
    // second would find one and fail the check that only level 30 has it.
    for (const Case& c : {Case{1, "GamePlay"}, Case{30, "Boss"}}) {
        SCOPED_TRACE(c.scene);
        events.clear();
        // The level goes into the holder before the load, so that it is there when the scene's
        // field wakes.
        LevelDataHolder::SetLevelData(LevelData::LoadLevel(c.level));
        app().world().LoadSceneNow(c.scene);
        Step(1);
        auto* p = FindObjectOfType<CheckPush>();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(FindObjectOfType<CameraSettings>(), nullptr);
        EXPECT_EQ(FindObjectOfType<GameStateManager>() != nullptr, c.level == 30);
        auto* catapult = FindObjectOfType<Shooter>();
        ASSERT_NE(catapult, nullptr);
        EXPECT_TRUE(catapult->IsLocked());
        Step(64);
        EXPECT_EQ(events, (std::vector<std::string>{"SetupDone", "MoveDone"}));
        EXPECT_FALSE(catapult->IsLocked());
        // The catapult rode on the area to its place under the view.
        EXPECT_FLOAT_EQ(catapult->transform().position().y,
                        GameObject::Find("PlayerArea")->transform().position().y);
        auto* f = FindObjectOfType<LevelField>();
        ASSERT_TRUE(f && f->LastBallPos);
        EXPECT_FLOAT_EQ(Camera::main()->transform().position().y,
                        f->LastBallPos->transform().position().y - 3);
    }
    // The turn loop made by the boss scene stays for the levels after it.
    GameStateManager* loop = FindObjectOfType<GameStateManager>();
    ASSERT_NE(loop, nullptr);
    LevelDataHolder::SetLevelData(LevelData::LoadLevel(1));
    app().world().LoadSceneNow("GamePlay");
    Step(1);
    EXPECT_EQ(FindObjectOfType<GameStateManager>(), loop);
}

}  // namespace
}  // namespace hexfall
