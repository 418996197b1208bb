/*
 * Turns the stored language flag into visible text. ReadCSVFile parses the table into dic once,
 * and ChangeLanguage reads the flag on each call, so a switch needs no reload. ChangeTextEvent
 * asks for its text again whenever the hub reports a change, which means the flag must be stored
 * before the hub is notified. LanaguagesController applies the same flag to the locale at start.
 */
#include "game/frame/Language.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/locale/LocalizationSettings.h"
#include "game/frame/Observer.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

bool IsEnglish() { return PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) == 0; }

const char* InLanguage(const char* english, const char* vietnamese) { return IsEnglish() ? english : vietnamese; }

std::optional<LanguageKey> ParseLanguageKey(const std::string& name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a non-ASCII byte may have as a plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "key") return LanguageKey::Key;
    if (lower == "test1") return LanguageKey::Test1;
    if (lower == "test2") return LanguageKey::Test2;
    return std::nullopt;
}

void ReadCSVFile::ReadCSVLanguage() {
    auto text = Resources::LoadText("CSVFILE/Language");
    if (!text) {
        Debug::LogWarning("Language table CSVFILE/Language is missing");
        return;
    }
    ReadTable(*text);
}

void ReadCSVFile::ReadTable(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, '\n')) lines.push_back(line);
    for (std::string& l : lines) {
        // A table saved with Windows line ends: one carriage return per line is not part of the text.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::vector<std::string> fields;
        std::string field;
        // Fields are split at every comma with no quoting, so a comma inside a text cuts it short;
        // fields after the third are ignored.
        std::istringstream fs(l);
        while (std::getline(fs, field, ',')) fields.push_back(field);
        // std::getline reports no empty field after a final comma: "key,abc," yields two, and this
        // adds the third.
        if (!l.empty() && l.back() == ',') fields.emplace_back();
        // Leaves the whole function, not just this line, so a blank line in the middle also ends
        // the table.
        if (fields.size() < 3) return;
        auto key = ParseLanguageKey(fields[0]);
        if (!key || dic.count(*key)) return;
        // The second column is Vietnamese and the third English, following the member order of
        // LanguageStruct.
        dic[*key] = LanguageStruct{fields[1], fields[2]};
    }
}

std::optional<std::string> ReadCSVFile::ChangeLanguage(LanguageKey key) const {
    auto it = dic.find(key);
    if (it == dic.end()) return std::nullopt;
    return PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) == 0 ? it->second.txEN : it->second.txVN;
}

void ChangeTextEvent::OnEnable() {
    if (Observer* hub = Observer::Instance())
        hub->AddObserver(ObserverString::CHANGELANGUAGE_ACTION,
                         CallBackObserver::Of(this, &ChangeTextEvent::ChangeText));
    // A disabled label hears no change, so it catches up here.
    Refresh();
}

void ChangeTextEvent::OnDisable() {
    if (Observer* hub = Observer::Instance())
        hub->RemoveObserver(ObserverString::CHANGELANGUAGE_ACTION,
                            CallBackObserver::Of(this, &ChangeTextEvent::ChangeText));
}

void ChangeTextEvent::ChangeText(const std::any&) { Refresh(); }

void ChangeTextEvent::Refresh() {
    ReadCSVFile* table = ReadCSVFile::Instance();
    if (!table || !m_tx) return;
    // A key without an entry leaves the label as it was.
    if (auto text = table->ChangeLanguage(m_lk)) m_tx->setText(*text);
}

void LanaguagesController::Start() {
    Debug::Log("Lanaguage");
    if (PlayerPrefs::HasKey(PlayerPrefsConst::CHANGELANGUAGE)) {
        Debug::Log("Lanaguage1");
        if (PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) != 0) {
            Debug::Log("Lanaguage3");
            LocalizationSettings::SetSelectedLocale(1);
        } else {
            Debug::Log("Lanaguage2");
            LocalizationSettings::SetSelectedLocale(0);
        }
    } else {
        Debug::Log("Lanaguage4");
        PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 0);
        // Without a stored flag the game is in English: select it rather than keep whatever was selected.
        LocalizationSettings::SetSelectedLocale(0);
    }
}

}  // namespace hexfall
