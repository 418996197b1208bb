/*
 * Covers the element counter ring and the weapon editor scene. The scene builds a row of input
 * fields and dropdowns for each weapon, and the rows point at the same definition objects that
 * EquipmentDataController hands out. SaveValueWeapon() compares the rows with those objects,
 * writes the changed fields into them, logs the changes in a fixed order and turns the save button
 * green for a while. Tests therefore fill in a row, save, and read the result from the shared
 * definition and the captured log.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/battle/ElementHelper.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/WeaponDataEditor.h"
#include "scenes/EditorScenes.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

TEST(ElementHelper, CounterRingAndNone) {
    // Pairs run from the element that counters to the one it counters. Every element stands once
    // on each side, so the five form a closed ring.
    const std::pair<ElementType, ElementType> ring[] = {{ElementType::Fire, ElementType::Plant},
                                                        {ElementType::Water, ElementType::Fire},
                                                        {ElementType::Thunder, ElementType::Water},
                                                        {ElementType::Earth, ElementType::Thunder},
                                                        {ElementType::Plant, ElementType::Earth}};
    for (auto [a, b] : ring) {
        SCOPED_TRACE(static_cast<int>(a));
        EXPECT_EQ(ElementHelper::GetCounter(a), b);
        EXPECT_TRUE(ElementHelper::IsCounter(a, b));
        // The relation goes one way: Fire counters Plant, but Plant doesn't counter Fire.
        EXPECT_FALSE(ElementHelper::IsCounter(b, a));
        EXPECT_FALSE(ElementHelper::IsCounter(a, ElementType::None));
        EXPECT_FALSE(ElementHelper::IsCounter(ElementType::None, a));
    }
    // None is outside the ring, so it has no counter, and the relation table holds just the five
    // elements.
    EXPECT_EQ(ElementHelper::GetCounter(ElementType::None), std::nullopt);
    EXPECT_EQ(ElementHelper::counterRelations.size(), 5u);
}

// The WeaponEditor scene as authored, over the shared definitions of the equipment manager.
class WeaponEditorTest : public testing_support::EngineTest {
protected:
    // The asserts stop a test before its body if the scene has no editor or no rows, which the
    // helpers below depend on. Clearing the log last drops the lines from loading, so tests can
    // compare the complete log of a save.
    void SetUp() override {
        EngineTest::SetUp();
        scenes::RegisterEditorScenes();
        app().world().LoadSceneNow(scenes::kWeaponEditorScene);
        Step(1);
        modify = FindObjectOfType<EquipmentDataModify>();
        ASSERT_NE(modify, nullptr);
        ASSERT_FALSE(modify->listEquipmentWeapon.empty());
        logs.Clear();
    }

    // The row of the weapon with that id (as loaded).
    EquipmentWeaponButton& Row(const std::string& id) {
        // Matches the id in the definition, not the text in the field. After a save has changed
        // the id, the old one no longer finds the row, so tests keep the reference they got at the
        // start.
        for (const Ref<EquipmentWeaponButton>& row : modify->listEquipmentWeapon)
            if (row->weaponData->id == id) return *row;
        // An ASSERT can't be used in a function that returns a value. The failure is recorded and
        // the first row returned, so that the test can run on to its end.
        ADD_FAILURE() << "no row for " << id;
        return *modify->listEquipmentWeapon.front();
    }
    // Gives the live object that the editor writes to; copy it to keep old values.
    std::shared_ptr<WeaponDataSO> Shared(const std::string& id) {
        return EquipmentDataController::Instance()->GetWeaponDataSO(id);
    }
    Color SaveColour() const { return modify->saveBtn->gameObject().GetComponent<Image>()->color(); }

    EquipmentDataModify* modify = nullptr;
};

TEST_F(WeaponEditorTest, RowsShowEveryWeaponOfTheSharedDefinitions) {
    auto& weapons = EquipmentDataController::Instance()->weaponDataSOs();
    ASSERT_EQ(modify->listEquipmentWeapon.size(), weapons.size());
    for (size_t i = 0; i < weapons.size(); ++i)
        EXPECT_EQ(modify->listEquipmentWeapon[i]->weaponData, weapons[i]);  // the same objects, not copies

    EquipmentWeaponButton& row = Row("SWoR1");  // a Plant sword, Rarity2, Free, ATK 45, crit 0.03
    EXPECT_EQ(row.assetName->text(), "SWoR1");
    EXPECT_EQ(row.id->text(), "SWoR1");
    EXPECT_EQ(row.ATK->text(), "45");
    EXPECT_EQ(row.CRIT->text(), "0.03");
    EXPECT_EQ(row.ElementATK->text(), "15");
    EXPECT_EQ(row.maxLevel->text(), "10");
    EXPECT_EQ(row.type->value(), static_cast<int>(WeaponTypeInGame::Sword));
    // Five elements and None. The dropdown's index is cast straight to ElementType, so the options
    // must stay in the order of the enum, with None last.
    EXPECT_EQ(row.element->options.size(), 6u);
    EXPECT_EQ(row.element->options[5].text, "None");
    EXPECT_EQ(row.element->value(), static_cast<int>(ElementType::Plant));
    EXPECT_EQ(row.Rarity->captionText()->text(), "Rarity2");
    EXPECT_EQ(row.EarnWays->captionText()->text(), "Free");
    EXPECT_EQ(row.isCounter->text(), "Plant khắc Earth");
    // With nothing to counter, the line ends after the verb and its space.
    EXPECT_EQ(CounterLine(ElementType::None), "None khắc ");
}

TEST_F(WeaponEditorTest, SavingWithNoChangeWritesNothingLogsNothingAndFlashes) {
    // Copied by value, since the shared object is the one a save would change.
    const WeaponDataSO before = *Shared("SWoR1");
    modify->SaveValueWeapon();
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_EQ(Shared("SWoR1")->baseWeaponATK, before.baseWeaponATK);
    EXPECT_EQ(SaveColour(), (Color{0, 1, 0, 1}));
    // The green lasts about 2 s. Fifteen steps end at 1.875 s, still green, and two more reach
    // 2.125 s, when it must be white again. Steps of 0.125 add up without rounding error.
    Step(15, 0.125f);  // 1.875 s
    EXPECT_EQ(SaveColour(), (Color{0, 1, 0, 1}));
    Step(2, 0.125f);
    EXPECT_EQ(SaveColour(), (Color{1, 1, 1, 1}));
}

TEST_F(WeaponEditorTest, ChangedFieldsAreWrittenInOrderWithTheirLogLines) {
    EquipmentWeaponButton& row = Row("SWoR1");
    row.assetName->setText("ThornSabre");
    row.id->setText("SWoR9");
    row.ATK->setText("45.0");  // a different text for the same value still counts as a change
    row.CRIT->setText("0.25");
    // The same text as loaded, so this field counts as unchanged and adds no log line.
    row.ElementATK->setText("15");
    row.maxLevel->setText("12");
    row.type->setValue(static_cast<int>(WeaponTypeInGame::Bow));
    row.element->setValue(static_cast<int>(ElementType::Water));
    row.Rarity->setValue(static_cast<int>(Rarity::Rarity5));
    row.EarnWays->setValue(static_cast<int>(WaysToEarnEquipment::Gacha));
    modify->SaveValueWeapon();

    // Nine fields change but seven lines appear: the asset name and the maximum level are written
    // without one. The order is that of the editor's checks, not that of the edits above.
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Id khac", "ATK khac", "CRIT khac", "Type khac",
                                                      "Element khac", "Rarity khac", "Ways khac"}));
    const WeaponDataSO& so = *row.weaponData;
    EXPECT_EQ(so.assetName, "ThornSabre");
    EXPECT_EQ(so.id, "SWoR9");
    EXPECT_EQ(so.baseWeaponATK, 45.f);
    EXPECT_EQ(so.baseWeaponCrit, 0.25f);
    EXPECT_EQ(so.maxLevel, 12);
    EXPECT_EQ(so.type, WeaponTypeInGame::Bow);
    EXPECT_EQ(so.elementType, ElementType::Water);
    EXPECT_EQ(so.rarity, Rarity::Rarity5);
    EXPECT_EQ(so.ways, WaysToEarnEquipment::Gacha);
    // The new id finds the same object, so the lookup follows an id changed in the editor.
    EXPECT_EQ(EquipmentDataController::Instance()->GetWeaponDataSO("SWoR9"), row.weaponData);
    // The counter line follows only when the row fills itself again.
    EXPECT_EQ(row.isCounter->text(), "Plant khắc Earth");
    // Saving writes from the row to the definition only. SetUpData() goes the other way and works
    // the counter text out again from the new element.
    row.SetUpData(so);
    EXPECT_EQ(row.isCounter->text(), "Water khắc Fire");
}

TEST_F(WeaponEditorTest, AFieldThatIsNoNumberWarnsAndTheOthersStillWrite) {
    EquipmentWeaponButton& row = Row("SWoR1");
    // Standard fields here, so the texts reach the editor as typed.
    for (auto* f : {&row.ATK, &row.CRIT, &row.ElementATK, &row.maxLevel})
        (*f)->setContentType(ContentType::Standard);
    row.ATK->setText("4x5");
    // Common float parsers accept "inf", so the editor has to refuse it separately; otherwise an
    // infinite crit would end up in the definition.
    row.CRIT->setText("inf");
    // Spaces around a number are allowed, so this is written as 20.
    row.ElementATK->setText(" 20 ");
    row.maxLevel->setText("ten");
    row.element->setValue(static_cast<int>(ElementType::Fire));
    modify->SaveValueWeapon();

    const WeaponDataSO& so = *row.weaponData;
    // The refused fields keep their loaded values, while the attack element and the element after
    // them are still written.
    EXPECT_EQ(so.baseWeaponATK, 45.f);
    EXPECT_EQ(so.baseWeaponCrit, 0.03f);
    EXPECT_EQ(so.baseWeaponElementATK, 20.f);
    EXPECT_EQ(so.maxLevel, 10);
    EXPECT_EQ(so.elementType, ElementType::Fire);
    // The change line comes before the text is parsed, so a refused ATK logs both the change and
    // the warning. The maximum level has no change line and leaves the warning alone.
    EXPECT_EQ(logs.Texts(),
              (std::vector<std::string>{
                  "ATK khac", "Weapon SWoR1: ATK '4x5' is not a number, kept 45", "CRIT khac",
                  "Weapon SWoR1: CRIT 'inf' is not a number, kept 0.03", "ElementATK khac",
                  "Weapon SWoR1: maxLevel 'ten' is not a whole number, kept 10", "Element khac"}));
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 otherwise. ATK, CRIT and maxLevel make three; the
    // change lines must not be warnings.
    for (const auto& line : logs.lines()) warnings += line.type == LogType::Warning;
    EXPECT_EQ(warnings, 3);
}

}  // namespace
}  // namespace hexfall
