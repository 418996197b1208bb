/*
 * Runs typed dialogue, skill rows, the menu tutorial and the in-level tutorial frame by frame on
 * small hand-built object trees. The dialogue holder is built inactive and switched on only when
 * its fields are set; touches are then fed as input, and the label, panels and stored progress are
 * read back. The menu tutorial decides from the stored level number whether to lock the map, so
 * preferences must be written before its first frame. The in-level tutorial is driven by an event
 * instead: presses count only after the field is reported ready.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/locale/StringDatabase.h"
#include "engine/ui/Image.h"
#include "game/board/UILevel.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/menu/Dialogue.h"
#include "game/menu/Tooltip.h"
#include "game/menu/Tutorial.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using testing_support::EngineTest;

class DialogueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(HEXFALL_SOURCE_ASSETS);
    }
    // Each change of the button gets a frame of its own, so a full tap is Touch(true) followed by
    // Touch(false). Feeding both before one step could hide the press from code that polls the
    // input once per frame.
    void Touch(bool down) {
        Input::FeedButton(0, down);
        Step(1);
    }
    // A dialogue box with its label, an overlay, a reward popup and a backpack button, not yet started.
    DialogueUI& MakeDialogue(std::vector<std::string> keys, std::vector<std::string> backpackKeys) {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& holder = scenes::MakeUiObject("DialogueHolder", canvas.transform(), scenes::Box::Stretch());
        // The holder stays inactive while its components are added, so they cannot start before
        // the references and keys below are filled in. The test switches it on when everything is
        // wired.
        holder.SetActive(false);
        GameObject& box = scenes::MakeUiObject("Box", holder.transform(), scenes::Box::Stretch());
        label = &scenes::MakeText("Line", box.transform(), scenes::Box::Stretch(), "", 40);
        overlay = &scenes::MakeUiObject("Overlay", canvas.transform(), scenes::Box::Stretch());
        overlay->SetActive(false);
        reward = &scenes::MakeUiObject("Reward", canvas.transform(), scenes::Box::Stretch());
        reward->SetActive(false);
        backpack = &scenes::MakeButton("Backpack", canvas.transform(), scenes::Box::Centered(0, 0, 100, 100), "",
                                       Color::white());
        holder.AddComponent<TypewriteEffect>().TWSpeed = 1000;  // each line typed in one frame
        DialogueUI& ui = holder.AddComponent<DialogueUI>();
        ui.textLabel = label;
        ui.DialogueBox = &box;
        ui.overlayPanel = overlay;
        ui.rewardpop = reward;
        ui.btnPackback = backpack;
        ui.dia.dialogueKeys = std::move(keys);
        ui.diaPackpack.dialogueKeys = std::move(backpackKeys);
        return ui;
    }
    // These stay null until MakeDialogue fills them, so a test must call it before it reads the
    // label or the panels.
    Text* label = nullptr;
    GameObject* overlay = nullptr;
    GameObject* reward = nullptr;
    Button* backpack = nullptr;
};

TEST_F(DialogueTest, TypewriterShowsFortyCharactersAtSpeedTwentyAfterTwoSeconds) {
    GameObject& go = CreateGameObject("Typer");
    TypewriteEffect& typer = go.AddComponent<TypewriteEffect>();
    typer.TWSpeed = 20;
    Text& text = go.AddComponent<Text>();
    const std::string line(40, 'a');
    typer.StartCoroutine(typer.TypeText(line, &text));
    // Eight frames of 0.125 s make exactly one second, and 20 characters per second then give 20
    // of the 40. The step is a power of two, so the sum carries no rounding error that could leave
    // the count at 19.
    Step(8, 0.125f);  // one second
    EXPECT_EQ(text.text().size(), 20u);
    Step(8, 0.125f);  // two seconds
    EXPECT_EQ(text.text(), line);
    // Characters, not bytes: a Vietnamese line is cut between letters.
    typer.StartCoroutine(typer.TypeText("Ngày", &text));  // its first step runs now, on this frame's time
    EXPECT_EQ(text.text(), "Ng");                          // 2.5 characters
    // A further 0.125 s brings the count to 5 characters, one more than the word has, so the typer
    // must stop at the end of the line.
    Step(1, 0.125f);
    EXPECT_EQ(text.text(), "Ngày");
}

TEST_F(DialogueTest, EachLineWaitsForATouchAndTheBackpackStepRunsOnce) {
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 0);
    DialogueUI& ui = MakeDialogue({"dia_intro_1", "dia_intro_2"}, {"dia_backpack_1"});
    ui.gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(label->text(), ui.GetLocalizedText("dia_intro_1"));
    // The default of -1 tells a stored 0 from a missing key: starting the dialogue must write the
    // 0 itself.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::DONEDIA, -1), 0);
    Step(5);
    EXPECT_EQ(label->text(), ui.GetLocalizedText("dia_intro_1")) << "no touch, no next line";
    Touch(true);
    Touch(false);
    Step(2);
    EXPECT_EQ(label->text(), ui.GetLocalizedText("dia_intro_2"));
    EXPECT_FALSE(overlay->activeSelf());
    Touch(true);  // a finger held down advances as soon as the line is typed
    Step(2);
    Touch(false);
    // After the last line: the box closes and the overlay points at the backpack.
    EXPECT_FALSE(ui.DialogueBox->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(reward->activeSelf());

    // The click handler runs inside Invoke, so the overlay is gone and the box is back before
    // another frame passes. Only the typing of the line needs the steps that follow.
    backpack->onClick.Invoke();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(ui.DialogueBox->activeSelf());
    Step(2);
    EXPECT_EQ(label->text(), ui.GetLocalizedText("dia_backpack_1"));
    backpack->onClick.Invoke();  // the second press starts nothing
    Touch(true);
    Touch(false);
    Step(1);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::DONEDIA), 1);
    // The reference itself is tested here, not activeSelf. After the intro lines the box was only
    // hidden, because the backpack lines still needed it; after those it must no longer exist.
    EXPECT_FALSE(ui.DialogueBox) << "the box is removed after the backpack lines";
}

TEST_F(DialogueTest, MissingSkillKeyShowsLocalizationError) {
    GameObject& go = CreateGameObject("Skills");
    TolltipController& tips = go.AddComponent<TolltipController>();
    // Icon must be created before Text, because textOf below reaches the label as child 1 of each
    // row.
    tips.rowTemplate = Prefab{"Row", [](GameObject& row) {
                                  CreateGameObject("Icon", &row.transform()).AddComponent<Image>();
                                  CreateGameObject("Text", &row.transform()).AddComponent<Text>();
                              }};
    for (const char* key : {"skill_heal", "no_such_skill"}) {
        auto info = std::make_shared<InformationSkillSo>();
        info->skillKey = key;
        tips.skillList.push_back(info);
    }
    Step(3);
    // The rows are the only children of this object, one for each entry of skillList and in the
    // same order, so the child index doubles as the skill index.
    ASSERT_EQ(go.transform().childCount(), 2);
    auto textOf = [&](int i) { return go.transform().GetChild(i)->GetChild(1)->gameObject().GetComponent<Text>()->text(); };
    EXPECT_EQ(textOf(0), StringDatabase::GetLocalizedString("MainScene", "skill_heal"));
    // The comparison above would also pass if both lookups failed in the same way. This line rules
    // that out by making sure the known key gave a real text.
    EXPECT_NE(textOf(0), "Localization Error");
    EXPECT_EQ(textOf(1), "Localization Error");
}

// --- menu tutorial ----------------------------------------------------------------------------------

class MenuTutorialTest : public EngineTest {
protected:
    Tutorial& Build() {
        GameObject& map = CreateGameObject("Map");
        scroll = &map.AddComponent<ScrollRect>();
        GameObject& level1 = CreateGameObject("Level1");
        // The anchor below is a child with no offset of its own, so its world position is also (3,
        // 4, 0). That is where the hand is expected later.
        level1.transform().setPosition({3, 4, 0});
        UILevel& ui = level1.AddComponent<UILevel>();
        GameObject& anchor = CreateGameObject("PointerAnchor", &level1.transform());
        ui.mousePos = &RectTransform::Of(anchor);
        list = &CreateGameObject("LevelList").AddComponent<LevelList>();
        list->level1Pos = &ui;
        button = &CreateGameObject("Tab").AddComponent<Button>();
        Tutorial& t = CreateGameObject("Tutorial").AddComponent<Tutorial>();
        t.disableBtn = {button};
        // The hand needs no parts here, since the tests look only at how many there are and where
        // they stand.
        t.handPointer = Prefab{"Hand", [](GameObject&) {}};
        t._levelList = list;
        t.rect = scroll;
        return t;
    }
    ScrollRect* scroll = nullptr;
    LevelList* list = nullptr;
    Button* button = nullptr;
};

TEST_F(MenuTutorialTest, LocksTheMapOnLevelOneAndFreesItOnceALaterLevelIsStored) {
    struct Case {
        bool hasLevel;
        int level;
        bool done;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 2, true}}) {
        SCOPED_TRACE(c.hasLevel ? c.level : -1);
        // Each case starts in a fresh world with empty preferences. The level is stored before
        // Build and the step, because the tutorial must find it when it starts.
        Restart();
        PlayerPrefs::DeleteAll();
        if (c.hasLevel) PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c.level);
        Tutorial& t = Build();
        Step(1);
        // Only the presence of the key marks the tutorial as done, so its value is not looked at.
        EXPECT_EQ(PlayerPrefs::HasKey(PlayerPrefsConst::DONE_TUTORIAL), c.done);
        EXPECT_EQ(button->interactable(), c.done);
        // Sideways scrolling is off in all three cases. Vertical scrolling and the tab button are
        // what the tutorial holds back until level 2 is stored.
        EXPECT_FALSE(scroll->horizontal);
        EXPECT_EQ(scroll->vertical, c.done);
        // Takes the place the tutorial has chosen if there is one, and the level list's own anchor
        // otherwise, so the finished case can still prove that no hand was added.
        Transform& anchor = t.level1Pos ? t.level1Pos->transform() : list->level1Pos->mousePos->transform();
        EXPECT_EQ(anchor.childCount(), c.done ? 0 : 1);
        if (!c.done) {
            const Vector3 hand = anchor.GetChild(0)->position();
            EXPECT_FLOAT_EQ(hand.x, 3);
            EXPECT_FLOAT_EQ(hand.y, 4);
            // The anchor lies at z 0, so the hand has been placed one unit away from it along z
            // while keeping its x and y.
            EXPECT_FLOAT_EQ(hand.z, 1);
        }
    }
}

// --- in-level tutorial ------------------------------------------------------------------------------

class LevelTutorialTest : public EngineTest {};

TEST_F(LevelTutorialTest, InLevelTutorialNeedsTheFieldAndTwoPressesToFreeTheCatapult) {
    CheckPush& push = CreateGameObject("CheckPush").AddComponent<CheckPush>();
    GameObject& tutorialGo = CreateGameObject("Tutorial");
    GameObject& page1 = CreateGameObject("Page1", &tutorialGo.transform());
    GameObject& page2 = CreateGameObject("Page2", &tutorialGo.transform());
    page2.SetActive(false);
    GameObject& next = CreateGameObject("Next", &tutorialGo.transform());
    next.SetActive(false);
    Text& guide = CreateGameObject("Guide", &tutorialGo.transform()).AddComponent<Text>();
    Text& label = CreateGameObject("Label", &tutorialGo.transform()).AddComponent<Text>();
    TutorialUIScript& t = tutorialGo.AddComponent<TutorialUIScript>();
    t.listPicture = {&page1, &page2};
    t.nextButton = &next;
    t.guidetxt = &guide;
    t.btnText = &label;
    Step(1);
    // The test never hands the CheckPush to the tutorial, yet its flag is up after one frame, so
    // the tutorial must reach it by itself.
    EXPECT_TRUE(push.isTutorialEnable);

    t.SetUpClickBtn();  // before the field is set up: ignored
    EXPECT_EQ(t.currentStep, 0);
    // The event reaches the tutorial inside Invoke, so the next button shows without a frame in
    // between.
    GameplayEvent::OnGameFieldSetupDone().Invoke();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(logs.Contains("IS done set to true"));

    // The first counted press only turns to the second page and changes both texts. The catapult
    // stays blocked until the second press, which also closes the tutorial.
    t.SetUpClickBtn();
    EXPECT_FALSE(page1.activeSelf());
    EXPECT_TRUE(page2.activeSelf());
    EXPECT_EQ(guide.text(), "Try to drop the balls!!");
    EXPECT_EQ(label.text(), "I understand");
    EXPECT_TRUE(push.isTutorialEnable);

    t.SetUpClickBtn();
    EXPECT_FALSE(push.isTutorialEnable);
    EXPECT_FALSE(tutorialGo.activeSelf());
}

}  // namespace
}  // namespace hexfall
