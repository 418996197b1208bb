/*
 * Tests the skill buttons against the hero's mana, and the loading of skill data. A button is
 * followed through disabled, available and lit: mana updates move it between the first two, a
 * click spends the cost and lights it, and the finish event for its skill puts it back to
 * whichever state the mana then allows. The bar has to be built before the hero starts, which the
 * fixture's start helper takes care of. The last tests need no scene and read skill definitions
 * only.
 */
#include "game/battle/SkillSO.h"
#include "game/battle/SkillUIManager.h"

#include "CombatFixture.h"

namespace hexfall {
namespace {

// A skill bar of buttons built as the scene builds them (icon, cost text, button, grey cover, light),
// and the hero whose mana drives it.
class SkillBarTest : public CombatTest {
protected:
    // The button is made a child of the bar, so bar must be set before this is called. The click
    // handler holds a reference to the SkillUI and is registered with it as owner. Clicking
    // through onClick and calling OnSkillCLicked directly therefore run the same code.
    SkillUI& MakeButton(int i) {
        GameObject& root = CreateGameObject("Skill" + std::to_string(i), &bar->transform());
        SkillUI& ui = root.AddComponent<SkillUI>();
        ui.icon = &root.AddComponent<Image>();
        ui.skillButton = &root.AddComponent<Button>();
        ui.txtMana = &CreateGameObject("Mana", &root.transform()).AddComponent<Text>();
        ui.grayCover = &CreateGameObject("Gray", &root.transform()).AddComponent<Image>();
        ui.light = &CreateGameObject("Light", &root.transform());
        ui.skillButton->onClick.AddListener(&ui, "OnSkillCLicked", [&ui] { ui.OnSkillCLicked(); });
        return ui;
    }
    // The skill is shared with the hero, while events carry its raw pointer. A test that compares
    // or sends that pointer must keep the skill alive, as the named local variables do.
    std::shared_ptr<SkillSO> Skill(float cost) {
        auto s = std::make_shared<SkillSO>();
        s->manaCost = cost;
        s->damageMultiplers = {1};
        return s;
    }
    // A bar of n buttons and a started hero carrying these skills (mana cap 100).
    Player& Start(int buttons, std::vector<std::shared_ptr<SkillSO>> skills) {
        // The buttons and the saved record are in place before the hero is created, so they are
        // there when Step(1) starts it. The button list is copied to ui afterwards, for the tests
        // to index.
        bar = &CreateGameObject("SkillBar");
        SkillUIManager& manager = bar->AddComponent<SkillUIManager>();
        for (int i = 0; i < buttons; ++i) manager.skillUIs.push_back(&MakeButton(i));
        PlayerSavecontroller::Instance()->PlayerDataCollection() = Record(200, 0, 0, 50, 0, 0, 100);
        Player& hero = CreateGameObject("Hero").AddComponent<Player>();
        hero.skills = std::move(skills);
        Step(1);
        ui = manager.skillUIs;
        return hero;
    }
    // State, light shown, grey cover shown, pressable.
    static std::tuple<SkillState, bool, bool, bool> Look(SkillUI& b) {
        // Gathers everything a state changes into one value, so a check on the state also catches
        // a light, cover or button left over from the state before.
        return {b.CurrentSkillState(), b.light->activeSelf(), b.grayCover->gameObject().activeSelf(),
                b.SkillButton()->interactable()};
    }
    // The three looks a button may have. Lit and disabled buttons both refuse presses; the light
    // and the grey cover tell them apart.
    static constexpr auto kDisabled = std::make_tuple(SkillState::Disable, false, true, false);
    static constexpr auto kAvailable = std::make_tuple(SkillState::Available, false, false, true);
    static constexpr auto kLit = std::make_tuple(SkillState::Activated, true, false, false);

    GameObject* bar = nullptr;
    std::vector<Ref<SkillUI>> ui;
};

// Follows costs of 30 and 50 through one run of mana: 40 allows the first alone, the click leaves
// 10, and 100 allows the second as well. The first is lit by then and ignores mana until its own
// cast ends.
TEST_F(SkillBarTest, ManaFortyLightsTheThirtyButtonWhichStaysLitUntilCast) {
    auto cheap = Skill(30), dear = Skill(50);
    Player& hero = Start(2, {cheap, dear});
    std::vector<SkillSO*> queued;
    BossEvent::OnPlayerActivateSkill().AddListener(nullptr, "q", [&](SkillSO* s) { queued.push_back(s); });
    EXPECT_EQ(Look(*ui[0]), kDisabled) << "no mana update yet";
    EXPECT_EQ(ui[0]->TxtMana()->text(), "30");
    EXPECT_EQ(ui[1]->TxtMana()->text(), "50");

    hero.CurrentMana(40);
    EXPECT_EQ(Look(*ui[0]), kAvailable);
    EXPECT_EQ(Look(*ui[1]), kDisabled);

    ui[0]->SkillButton()->onClick.Invoke();
    // The cost is taken at the click, 40 - 30 = 10, and not when the cast finishes.
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 10);
    EXPECT_EQ(queued, std::vector<SkillSO*>{cheap.get()});
    EXPECT_EQ(Look(*ui[0]), kLit);
    EXPECT_TRUE(logs.Contains("Skill CLICKED!"));

    hero.CurrentMana(100);
    EXPECT_EQ(Look(*ui[0]), kLit) << "more mana does not make a lit button pressable";
    EXPECT_EQ(Look(*ui[1]), kAvailable);
    // An available button, unlike a lit one, follows mana down again: 10 is less than 50.
    hero.CurrentMana(10);
    EXPECT_EQ(Look(*ui[1]), kDisabled);

    // The finish event is matched by the skill it carries, so sending the dear skill must leave
    // the cheap one's button alone.
    BossUIEvent::OnPlayerFinishSkill().Invoke(dear.get());
    EXPECT_EQ(Look(*ui[0]), kLit) << "another skill's cast leaves it lit";
    BossUIEvent::OnPlayerFinishSkill().Invoke(cheap.get());
    EXPECT_EQ(Look(*ui[0]), kDisabled) << "10 < 30";
    EXPECT_TRUE(logs.Contains("Skill FINISHED!"));
}

// Both buttons hold the same skill object, so one finish event matches both. Two clicks cost 20
// each, 100 - 20 - 20 = 60, which still covers the cost, so both come back as available and not
// disabled.
TEST_F(SkillBarTest, CastOfASharedSkillReturnsEveryLitButtonOfIt) {
    auto shared = Skill(20);
    Player& hero = Start(2, {shared, shared});
    hero.CurrentMana(100);
    ui[0]->OnSkillCLicked();
    ui[1]->OnSkillCLicked();
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 60);
    EXPECT_EQ(Look(*ui[1]), kLit);
    BossUIEvent::OnPlayerFinishSkill().Invoke(shared.get());
    EXPECT_EQ(Look(*ui[0]), kAvailable);
    EXPECT_EQ(Look(*ui[1]), kAvailable);
}

// A cost of 0 is covered by any mana, but the comparison is made on a mana update, so the button
// starts disabled. Setting mana to 0 is enough to trigger it, and 0 covers 0 but not 12.5.
TEST_F(SkillBarTest, FreeSkillWaitsForTheFirstManaUpdateAndCostShowsShortest) {
    Player& hero = Start(2, {Skill(0), Skill(12.5f)});
    EXPECT_EQ(Look(*ui[0]), kDisabled);
    EXPECT_EQ(ui[1]->TxtMana()->text(), "12.5");
    hero.CurrentMana(0);
    EXPECT_EQ(Look(*ui[0]), kAvailable);
    EXPECT_EQ(Look(*ui[1]), kDisabled);
}

// Skills are handed out by position. With three buttons and one skill, the buttons at 1 and 2 are
// hidden and hold no skill.
TEST_F(SkillBarTest, SpareButtonsAreHiddenAndSpareSkillsGetNone) {
    Start(3, {Skill(10)});
    EXPECT_TRUE(ui[0]->gameObject().activeSelf());
    EXPECT_FALSE(ui[1]->gameObject().activeSelf());
    EXPECT_FALSE(ui[2]->gameObject().activeSelf());
    EXPECT_EQ(ui[1]->SkillSO(), nullptr);

    // A later set-up with more skills than buttons shows every button again; the fourth skill gets none.
    auto a = Skill(1), b = Skill(2), c = Skill(3), d = Skill(4);
    // The event is raised directly, without a hero. The third button was hidden with no skill and
    // must now be shown with c, the skill at the same index.
    BossUIEvent::OnPlayerSkillUISetup().Invoke({a.get(), b.get(), c.get(), d.get()});
    EXPECT_TRUE(ui[2]->gameObject().activeSelf());
    EXPECT_EQ(ui[2]->SkillSO(), c.get());
}

// The order of the loaded list is part of the check: combo damage, heal, freeze. The size is
// asserted first because the lines after it index the list.
TEST(SkillData, AuthoredHeroSkillsLoadWithIconsCostsAndMultipliers) {
    const auto skills = SkillSO::LoadAll();
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0]->SkillType(), SkillType::ComboDamage);
    EXPECT_GE(skills[0]->DamageMultipliers().size(), 2u);
    EXPECT_EQ(skills[1]->SkillType(), SkillType::Heal);
    EXPECT_GT(skills[1]->HealAmount(), 0);
    EXPECT_EQ(skills[2]->SkillType(), SkillType::Freeze);
    EXPECT_FALSE(skills[2]->DamageMultipliers().empty());
    for (const auto& s : skills) {
        SCOPED_TRACE(s->assetName);
        EXPECT_TRUE(s->Icon());
        EXPECT_GT(s->ManaCost(), 0);
    }
}

// An unknown type name and broken JSON must both throw instead of giving a default skill. The type
// may also be written as a number, where 1 stands for Heal.
TEST(SkillData, BadDefinitionThrowsForTheLoaderToSkip) {
    EXPECT_THROW(SkillSO::FromJson(R"({"skillType":"Teleport"})", "x"), std::exception);
    EXPECT_THROW(SkillSO::FromJson("{", "x"), std::exception);
    EXPECT_EQ(SkillSO::FromJson(R"({"skillType":1,"healAmount":0.5})", "x")->SkillType(), SkillType::Heal);
}

}  // namespace
}  // namespace hexfall
