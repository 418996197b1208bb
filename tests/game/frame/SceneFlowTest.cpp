/*
 * Drives the path from the loading scene to the menu frame by frame and checks what is shown,
 * logged and active at each point. Each harness frame lasts 0.125 s, so durations in the tests
 * translate directly into step counts. Scenes are registered as builder functions and hand out
 * Refs to the objects under test, which turn false once those objects are destroyed. The menu is
 * reduced to one marker object, and the transition is followed through the exact lines that
 * SceneController and LoadingScene log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "game/frame/GameScenes.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"
#include "game/frame/UIChangeScene.h"
#include "game/frame/UIEvent.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

using namespace hexfall;
using testing_support::EngineTest;

namespace {

class SceneFlow : public EngineTest {
  protected:
    // The base set-up runs first, then the menu is registered as a scene holding just a marker, so
    // finding the marker means that the menu has been loaded.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register(GameScenes::MenuScene, [](Scene&) { CreateGameObject("MenuMarker"); });
    }
    // Counts whole-line matches, so "SceneController" does not also count "SceneController1".
    int Count(const std::string& line) const {
        auto texts = logs.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), line));
    }
    // The log without the lines repeated every frame.
    std::vector<std::string> Milestones() const {
        // Only a repeat of the line just before is dropped. A run of 80 equal lines becomes one
        // entry, but a line that returns after a different one is listed again.
        std::vector<std::string> out;
        for (auto& t : logs.Texts())
            if (t.rfind("LoadingScene", 0) == 0 || t.rfind("SceneController", 0) == 0)
                if (out.empty() || out.back() != t) out.push_back(t);
        return out;
    }
    bool MenuActive() const { return GameObject::Find("MenuMarker") != nullptr; }
};

// The bar and fade are handed back through Refs because the builder runs later, during the scene
// load, and the test must notice when the objects are gone.
void BuildLoading(float duration, Ref<Slider>* barOut, Ref<Image>* fadeOut) {
    CreateGameObject("SceneController").AddComponent<SceneController>();
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    Slider& bar = scenes::MakeBar("Bar", canvas.transform(), scenes::Box::Centered(0, 0, 500, 40),
                                  Color::black(), Color::white());
    bar.setMaxValue(2);  // the bar fills to its own maximum, not to 1
    Image& fade = scenes::MakeImage("Fade", canvas.transform(), scenes::Box::Stretch(), "", Color{0, 0, 0, 0});
    auto& loading = CreateGameObject("Loading").AddComponent<LoadingScene>();
    loading.loadDuration = duration;
    loading.slider = &bar;
    loading.img = &fade;
    *barOut = &bar;
    *fadeOut = &fade;
}

TEST_F(SceneFlow, LoadingFillsBarOverDurationThenGatesAtPointNineAndFadesIntoMenu) {
    Ref<Slider> bar;
    Ref<Image> fade;
    SceneManager::Register(GameScenes::LoadingScene, [&](Scene&) { BuildLoading(10.f, &bar, &fade); });
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 1);
    app().world().LoadSceneNow(GameScenes::LoadingScene);

    Step(1);
    // One frame is 0.125 s of the 10 s duration, a fraction of 0.0125, scaled by the bar's maximum
    // of 2. The remaining 79 frames complete the 80 that make up 10 s.
    EXPECT_FLOAT_EQ(bar->value(), 2 * 0.0125f);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE), 1);  // the chosen language is kept
    Step(79);
    EXPECT_FLOAT_EQ(bar->value(), 2.f);
    EXPECT_EQ(Count("LoadingScene3"), 0);

    // Frame 81 asks for the menu; the load reaches 0.9 at that frame's end; frame 82 starts the fade.
    Step(2);
    EXPECT_EQ(Count("LoadingScene3"), 1);
    EXPECT_FALSE(MenuActive());
    EXPECT_FLOAT_EQ(fade->color().a, 0.f);
    // The fade runs 0.5 s of real time even with the game paused.
    Time::timeScale = 0;
    Step(3);
    EXPECT_GT(fade->color().a, 0.5f);
    EXPECT_FALSE(MenuActive());
    Step(1);
    EXPECT_TRUE(MenuActive());
    EXPECT_FALSE(fade);  // the loading scene is gone
    // "LoadingScene2" appears twice because the single "LoadingScene" line interrupts its run. The
    // count of 80 below matches one line for each frame of filling.
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"SceneController", "LoadingScene1", "LoadingScene2",
                                                      "LoadingScene", "LoadingScene2", "LoadingScene3",
                                                      "SceneController1", "SceneController2"}));
    EXPECT_EQ(Count("LoadingScene2"), 80);
    EXPECT_EQ(Count("LoadingScene4"), 0);
}

// The first controller to be added keeps the Instance slot. The second still logs its line before
// it goes, which is why the count is 2 although one object remains.
TEST_F(SceneFlow, SecondControllerInSceneDestroysItselfAndBothLog) {
    SceneManager::Register("Two", [](Scene&) {
        CreateGameObject("A").AddComponent<SceneController>();
        CreateGameObject("B").AddComponent<SceneController>();
    });
    app().world().LoadSceneNow("Two");
    Step();
    EXPECT_EQ(Count("SceneController"), 2);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(&SceneController::Instance->gameObject(), GameObject::Find("A"));
}

TEST_F(SceneFlow, TransitionRequestedWhileOneRunsIsIgnored) {
    SceneManager::Register("Start", [](Scene&) { CreateGameObject("SC").AddComponent<SceneController>(); });
    app().world().LoadSceneNow("Start");
    Step();
    // An empty component that serves only to host the two coroutines, so neither depends on the
    // controller to run it.
    struct Runner final : Component {};
    Component& runner = CreateGameObject("Runner").AddComponent<Runner>();
    SceneController& sc = *SceneController::Instance;
    runner.StartCoroutine(sc.ChangeSceneTransition(GameScenes::MenuScene, nullptr));
    // Started in the same frame as the first. The "ignored" line is expected before any Step, so
    // the second request has to be turned down as soon as its coroutine starts.
    runner.StartCoroutine(sc.ChangeSceneTransition("Elsewhere", nullptr));
    EXPECT_TRUE(logs.Contains("ignored"));
    Step(3);
    EXPECT_TRUE(MenuActive());
    EXPECT_FALSE(SceneController::TransitionInFlight());
}

TEST_F(SceneFlow, ReturnToMenuClickStartsOneTransitionAndRaisesRestartOnce) {
    int restarts = 0;
    UIEvent::OnClickRestart().AddListener(nullptr, "count", [&] { ++restarts; });
    Ref<Button> button, spare;
    Ref<UIReturnToMenu> spareBack;
    SceneManager::Register("Level", [&](Scene&) {
        CreateGameObject("SC").AddComponent<SceneController>();
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        auto box = scenes::Box::Centered(0, 0, 200, 100);
        Button& b = scenes::MakeButton("Home", canvas.transform(), box, "Home", Color::black());
        b.gameObject().AddComponent<UIReturnToMenu>();
        button = &b;
        Button& s = scenes::MakeButton("Spare", canvas.transform(), box, "Home", Color::black());
        spareBack = &s.gameObject().AddComponent<UIReturnToMenu>();
        spare = &s;
    });
    app().world().LoadSceneNow("Level");
    Step();
    // Both listeners come from UIReturnToMenu: the spare button, built the same way, drops to none
    // once its component is destroyed. The button itself stays alive, so the component has to
    // remove them.
    EXPECT_EQ(button->onClick.listenerCount(), 2u);
    Destroy(*spareBack);
    Step();
    EXPECT_EQ(spare->onClick.listenerCount(), 0u);

    // The restart event and the start of the transition are checked before the next Step, so both
    // must happen inside the click. The count is read again after the menu loads to catch a second
    // raise.
    button->onClick.Invoke();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Count("SceneController1"), 1);
    Step(3);
    EXPECT_TRUE(MenuActive());
    EXPECT_EQ(restarts, 1);
}

// Here the slider is found by its object name, "LoadingSlider", and not assigned. With a duration
// of 1 s, one frame gives 0.125 and eight frames fill it. The ten further steps run past the end
// to show that the value stops at 1 and the closing line is logged once.
TEST_F(SceneFlow, LoadingUiFindsItsBarByNameAndFillsOverItsDuration) {
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    Slider& bar = scenes::MakeBar("LoadingSlider", canvas.transform(), scenes::Box::Centered(0, 0, 500, 40),
                                  Color::black(), Color::white());
    bar.setMaxValue(4);
    auto& ui = CreateGameObject("UI").AddComponent<LoadingUI>();
    ui.duration = 1;
    Step(1);
    EXPECT_TRUE(logs.Contains("Find slider"));
    EXPECT_FLOAT_EQ(bar.value(), 0.125f);  // a fraction, not scaled by the bar's maximum
    Step(10);
    EXPECT_FLOAT_EQ(bar.value(), 1.f);
    EXPECT_EQ(Count("Load xong"), 1);
}

}  // namespace
