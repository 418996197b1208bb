#pragma once
// Language: the language flag "CHANGELANGUAGE" (0 English, anything else Vietnamese), the two-language
// text table "CSVFILE/Language" (ReadCSVFile), the label that shows one of its entries (ChangeTextEvent)
// and the menu's locale selection (LanaguagesController).

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/frame/Singleton.h"

namespace hexfall {

// True while the stored language flag "CHANGELANGUAGE" reads 0 (English); a missing flag reads 0.
bool IsEnglish();
// `english` while the flag reads 0, else `vietnamese`.
const char* InLanguage(const char* english, const char* vietnamese);

enum class LanguageKey : int { Key = 0, Test1 = 1, Test2 = 2 };

// Parses a key name ignoring case ("TEST1" is Test1).
std::optional<LanguageKey> ParseLanguageKey(const std::string& name);

struct LanguageStruct {
    std::string txVN;
    std::string txEN;
};

class ReadCSVFile final : public GenericSingleton<ReadCSVFile> {
  public:
    static constexpr const char* kTypeName = "ReadCSVFile";

    void Awake() override { ReadCSVLanguage(); }
    // Fills dic from the text asset "CSVFILE/Language". Reading stops at the first line with fewer
    // than three fields, an unknown key or a repeated key; entries before it stay.
    void ReadCSVLanguage();
    // Fills dic from a table text (the same rules); used by ReadCSVLanguage and tests.
    void ReadTable(const std::string& text);
    // The entry's text for the current flag: English at 0, Vietnamese otherwise. nullopt without entry.
    std::optional<std::string> ChangeLanguage(LanguageKey key) const;

    std::map<LanguageKey, LanguageStruct> dic;
};

class ChangeTextEvent final : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // The hub's callback on "CHANGELANGUAGE_ACTION": shows the entry again (data ignored).
    void ChangeText(const std::any& data);

    LanguageKey m_lk = LanguageKey::Key;
    Ref<Text> m_tx;

  private:
    void Refresh();
};

class LanaguagesController final : public Component {
  public:
    // Selects locale 1 when the flag is set and not 0, else locale 0; stores 0 when the flag is absent.
    void Start() override;
};

}  // namespace hexfall
