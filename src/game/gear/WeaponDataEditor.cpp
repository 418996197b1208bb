/*
 * Builds an editor row per weapon definition and copies edits back into the definition that the
 * row shares. Values go out through SetUpData as text and dropdown indices and return through
 * CheckDataWeapon, which compares each widget with the current value and writes only differences.
 * Both directions must use the same text form, or an untouched field would look edited. A row
 * receives its weaponData before it is activated, because its Start fills the widgets from it.
 */
#include "game/gear/WeaponDataEditor.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "game/battle/ElementHelper.h"
#include "game/gear/FloatText.h"

namespace hexfall {
namespace {

// In these lists the position is the enumeration value: Select passes the value as an index and
// CheckChoice casts the index back, so a reordered list would store the wrong choice. "Bow" at
// index 1 stands for value 1.
const std::vector<std::string> kWeaponTypes = {"Sword", "Bow", "MagicSeal"};
const std::vector<std::string> kElements = {"Fire", "Water", "Thunder", "Earth", "Plant", "None"};
const std::vector<std::string> kWays = {"Gacha", "Free"};
const std::vector<std::string> kRarities = {"Rarity1", "Rarity2", "Rarity3", "Rarity4", "Rarity5"};

std::string ElementName(ElementType e) {
    const auto i = static_cast<size_t>(e);
    // A value beyond the list is shown as its number; a negative one turns into a huge size_t and
    // takes the same way out.
    return i < kElements.size() ? kElements[i] : std::to_string(static_cast<int>(e));
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // For "  12 " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2 and
    // the result is "12".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text as a number, or nullopt (a float must also be finite: a stat of inf or nan would
// poison every damage sum it enters).
template <class T>
std::optional<T> ParseNumber(const std::string& raw) {
    // Trimmed first because from_chars does not skip leading blanks and the test below accepts no
    // trailing ones.
    const std::string text = Trimmed(raw);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must consume the whole text: "12abc" stops after 12 and is refused, as is "20.5"
    // read as an int. A number too large for T sets ec and is refused too.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

const std::string& TextOf(const Ref<InputField>& field) {
    // Static, so that the returned reference stays valid after the call when there is no field.
    static const std::string empty;
    return field ? field->text() : empty;
}

void Fill(const Ref<Dropdown>& dropdown, const std::vector<std::string>& names) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
}

void Select(const Ref<Dropdown>& dropdown, int value) {
    if (!dropdown) return;
    dropdown->SetValueWithoutNotify(value);
    dropdown->RefreshShownValue();
}

void Show(const Ref<InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

// Writes a float field back when its text differs from the value's own text form.
void CheckFloat(const Ref<InputField>& field, float& value, const char* changedLog, const std::string& what,
                const std::string& weapon) {
    // Compares text, not numbers: "0.50" against 0.5 counts as changed, is logged and parsed, and
    // stores the same value again. Text that fails to parse stays in the field, so it warns again
    // on the next save.
    if (!field || field->text() == FloatText(value)) return;
    Debug::Log(changedLog);
    if (auto parsed = ParseNumber<float>(field->text()))
        value = *parsed;
    else
        Debug::LogWarning(weapon + ": " + what + " '" + field->text() + "' is not a number, kept " +
                          FloatText(value));
}

// Writes an enumeration back when the dropdown's index differs from its value.
template <class E>
void CheckChoice(const Ref<Dropdown>& dropdown, E& value, const char* changedLog) {
    if (!dropdown || dropdown->value() == static_cast<int>(value)) return;
    Debug::Log(changedLog);
    value = static_cast<E>(dropdown->value());
}

}  // namespace

std::string CounterLine(ElementType element) {
    std::string line = ElementName(element) + " khắc ";
    if (auto countered = ElementHelper::GetCounter(element)) line += ElementName(*countered);
    return line;
}

void EquipmentWeaponButton::Start() {
    // The options have to exist before SetUpData selects among them by index.
    SetDropDownVal();
    if (weaponData) SetUpData(*weaponData);
}

void EquipmentWeaponButton::SetDropDownVal() {
    Fill(type, kWeaponTypes);
    Fill(element, kElements);
    Fill(EarnWays, kWays);
    Fill(Rarity, kRarities);
}

void EquipmentWeaponButton::SetUpData(const WeaponDataSO& data) {
    Show(assetName, data.AssetName());
    Show(id, data.Id());
    Show(ATK, FloatText(data.BaseWeaponATK()));
    Show(CRIT, FloatText(data.BaseWeaponCrit()));
    Show(ElementATK, FloatText(data.BaseWeaponElementATK()));
    Show(maxLevel, std::to_string(data.MaxLevel()));
    Select(type, static_cast<int>(data.WeaponType()));
    Select(element, static_cast<int>(data.ElementType()));
    Select(EarnWays, static_cast<int>(data.Ways()));
    Select(Rarity, static_cast<int>(data.Rarity()));
    if (isCounter) isCounter->setText(CounterLine(data.ElementType()));
}

void EquipmentWeaponButton::CheckDataWeapon() {
    if (!weaponData) return;
    WeaponDataSO& data = *weaponData;
    // Built before the id is written back, so the warnings below name the weapon by the id it had
    // before this edit.
    const std::string who = "Weapon " + data.id;
    // The null test matters because TextOf gives an empty string for an absent field, which would
    // otherwise wipe the name.
    if (assetName && TextOf(assetName) != data.assetName) data.assetName = TextOf(assetName);
    if (id && TextOf(id) != data.id) {
        Debug::Log("Id khac");
        data.id = TextOf(id);
    }
    CheckFloat(ATK, data.baseWeaponATK, "ATK khac", "ATK", who);
    CheckFloat(CRIT, data.baseWeaponCrit, "CRIT khac", "CRIT", who);
    CheckFloat(ElementATK, data.baseWeaponElementATK, "ElementATK khac", "ElementATK", who);
    if (maxLevel && TextOf(maxLevel) != std::to_string(data.maxLevel)) {
        if (auto parsed = ParseNumber<int>(TextOf(maxLevel)))
            data.maxLevel = *parsed;
        else
            Debug::LogWarning(who + ": maxLevel '" + TextOf(maxLevel) + "' is not a whole number, kept " +
                              std::to_string(data.maxLevel));
    }
    CheckChoice(type, data.type, "Type khac");
    CheckChoice(element, data.elementType, "Element khac");
    CheckChoice(Rarity, data.rarity, "Rarity khac");
    CheckChoice(EarnWays, data.ways, "Ways khac");
}

void EquipmentDataModify::Start() {
    for (const std::shared_ptr<WeaponDataSO>& so : weaponSO) {
        if (!so) continue;
        GameObject& go = Instantiate(rowTemplate, pos.get());
        // Kept inactive while it is wired up, so that the row's Start finds weaponData in place.
        go.SetActive(false);
        EquipmentWeaponButton* row = go.GetComponent<EquipmentWeaponButton>();
        // Covers a template that does not carry the row component itself.
        if (!row) row = &go.AddComponent<EquipmentWeaponButton>();
        row->weaponData = so;
        go.SetActive(true);
        listEquipmentWeapon.push_back(row);
    }
}

void EquipmentDataModify::SaveValueWeapon() {
    for (const Ref<EquipmentWeaponButton>& row : listEquipmentWeapon)
        if (row) row->CheckDataWeapon();
    StartCoroutine(FlashSaveButton());
}

Routine EquipmentDataModify::FlashSaveButton() {
    auto paint = [this](Color c) {
        // Tested at each paint, since the button may have changed during the wait between the two.
        if (!saveBtn) return;
        if (Image* image = saveBtn->gameObject().GetComponent<Image>()) image->setColor(c);
    };
    paint(Color{0, 1, 0, 1});
    co_await WaitForSeconds{kFlashSeconds};
    // Ends on plain white; the colour shown before the flash is not remembered.
    paint(Color{1, 1, 1, 1});
}

}  // namespace hexfall
