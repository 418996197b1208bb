/*
 * Clicks level buttons on a small map scene and checks which scene opens, which level is handed
 * over, and what a win stores. A click puts the level into LevelDataHolder, raises the level start
 * event and begins a scene load; marker objects then reveal which scene arrived. On a win,
 * SaveLevel reads the held level and writes its flag to the preferences. The click tests must call
 * OpenMap first, because Button and Click search the list it finds.
 */
#include "game/board/UILevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/LevelData.h"
#include "game/board/LevelList.h"
#include "game/board/SaveLevel.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"
#include "game/frame/UIEvent.h"
#include "scenes/LevelMapScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// The id doubles as the preferences key that SaveLevel writes, so level 7 is stored under lvl_7.
std::shared_ptr<LevelData> Level(const std::string& name) {
    auto level = std::make_shared<LevelData>();
    level->_levelName = name;
    level->_levelId = "lvl_" + name;
    return level;
}

// A map scene holding the given levels, all open, and marker scenes for the two level scenes.
class LevelMapStart : public testing_support::EngineTest {
  protected:
    // The real level scenes are replaced by ones holding a single named object, so finding that
    // name tells which scene was loaded. The listener counts level starts, and the count runs on
    // through a whole test.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register(GameScenes::GameplayScene, [](Scene&) { CreateGameObject("GamePlayMarker"); });
        SceneManager::Register(GameScenes::BossScene, [](Scene&) { CreateGameObject("BossMarker"); });
        UIEvent::OnClickLevelStart().AddListener(nullptr, "count", [this] { ++starts; });
    }
    void OpenMap(std::vector<std::string> names) {
        // 100 is above the highest level number used here, 21, so no button is locked.
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, 100);
        // The names are captured by value because the scene builder runs later, when the scene is
        // loaded.
        SceneManager::Register("MapTest", [names](Scene&) {
            CreateGameObject("SceneController").AddComponent<SceneController>();
            Canvas& canvas = scenes::MakeCanvas("Canvas");
            Image& fade = scenes::MakeImage("Fade", canvas.transform(), scenes::Box::Stretch(), "", Color{0, 0, 0, 0});
            std::vector<std::shared_ptr<LevelData>> levels;
            for (auto& n : names) levels.push_back(Level(n));
            scenes::BuildLevelMap(canvas.transform(), &fade, levels);
        });
        app().world().LoadSceneNow("MapTest");
        Step(1);
        list = FindObjectOfType<LevelList>();
        ASSERT_NE(list, nullptr);
    }
    // The button's object carries the level's name. A reference has to be returned, so a missing
    // button ends the test with an exception after the failure is recorded.
    UILevel& Button(const std::string& name) {
        for (Transform* child : list->levelContainer->children())
            if (auto* level = child->gameObject().GetComponent<UILevel>(); level && child->gameObject().name() == name)
                return *level;
        ADD_FAILURE() << "no button " << name;
        throw std::runtime_error("no button");
    }
    void Click(const std::string& name) { Button(name).button->onClick.Invoke(); }

    LevelList* list = nullptr;
    int starts = 0;
};

TEST_F(LevelMapStart, EveryTenthLevelOpensBossAndOthersGamePlay) {
    struct Case { const char* level; const char* marker; bool transition; };
    // 20 is a multiple of ten and opens the boss scene, 21 is not, and a name that is no number
    // falls back to the gameplay scene without a transition.
    for (Case c : {Case{"20", "BossMarker", true}, Case{"21", "GamePlayMarker", true},
                   Case{"Bonus", "GamePlayMarker", false}}) {
        SCOPED_TRACE(c.level);
        OpenMap({"1", "20", "21", "Bonus"});
        Ref<GameObject> transition = list->transition;
        Click(c.level);
        // Checked before any frame runs: the transition and the held level must be set by the
        // click itself, not by the load that follows.
        EXPECT_EQ(transition->activeSelf(), c.transition);
        ASSERT_NE(LevelDataHolder::LevelData(), nullptr);
        EXPECT_EQ(LevelDataHolder::LevelData()->LevelName(), c.level);
        Step(10);
        EXPECT_NE(GameObject::Find(c.marker), nullptr);
        // The marker is compared as a string, since comparing two char pointers would compare
        // addresses.
        EXPECT_EQ(GameObject::Find(c.marker == std::string("BossMarker") ? "GamePlayMarker" : "BossMarker"), nullptr);
    }
    EXPECT_EQ(starts, 3);
}

TEST_F(LevelMapStart, SecondClickWhileTheSceneLoadsIsIgnored) {
    OpenMap({"3", "10"});
    Click("3");
    // One frame is too few for the load to finish, so the next clicks land in the middle of it.
    Step(1);
    Click("10");  // would have swapped the level and turned the load into a boss level
    Click("3");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(LevelDataHolder::LevelData()->LevelName(), "3");
    // Level 10 would have picked the boss scene, so this value shows that its click was dropped
    // before a scene was chosen.
    EXPECT_EQ(Button("10")._changingScene, GameScenes::GameplayScene);
    Step(10);
    EXPECT_NE(GameObject::Find("GamePlayMarker"), nullptr);
    EXPECT_EQ(LevelDataHolder::LevelData()->LevelName(), "3");
}

TEST_F(LevelMapStart, DestroyedButtonLeavesNoClickListener) {
    OpenMap({"1"});
    UILevel& level = Button("1");
    Ref<engine::Button> button = level.button;
    // Destroys just the level component, so its button lives on and can still be clicked. A
    // listener left behind would then raise the start count.
    Destroy(level);
    Step(1);
    button->onClick.Invoke();
    EXPECT_EQ(starts, 0);
}

TEST_F(LevelMapStart, WinStoresTheLevelsFlagOnce) {
    auto& saver = CreateGameObject("SaveLevel").AddComponent<SaveLevel>();
    LevelDataHolder::SetLevelData(Level("7"));
    GameplayEvent::OnGameWin().Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("lvl_7"), 1);

    LevelDataHolder::SetLevelData(Level("8"));
    // A value other than 1 makes an overwrite visible.
    PlayerPrefs::SetInt("lvl_8", 3);  // already stored: left as it is
    GameplayEvent::OnGameWin().Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("lvl_8"), 3);

    // Reading the flag again after a restart proves that it was written to storage and not merely
    // held in memory.
    Restart();  // the flag was saved with the preferences
    EXPECT_EQ(PlayerPrefs::GetInt("lvl_7"), 1);
    (void)saver;
}

TEST_F(LevelMapStart, SaveLevelStopsListeningWhenDestroyed) {
    auto& saver = CreateGameObject("SaveLevel").AddComponent<SaveLevel>();
    // The listener must be gone once the step has carried out the destruction; otherwise the win
    // below would create the key for level 9.
    Destroy(saver.gameObject());
    Step(1);
    LevelDataHolder::SetLevelData(Level("9"));
    GameplayEvent::OnGameWin().Invoke();
    EXPECT_FALSE(PlayerPrefs::HasKey("lvl_9"));
}

}  // namespace
}  // namespace hexfall
