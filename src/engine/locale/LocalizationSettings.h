#pragma once
// LocalizationSettings: the locales the game ships (English 0, Vietnamese 1) and the one selected.
// Process-wide; ResetStatics puts English back and drops the listeners.

#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

struct Locale {
    std::string code;  // column name in the string tables ("en")
    std::string name;  // shown to the player, in its own language
};

class LocalizationSettings final {
public:
    // English ("en") at index 0, Vietnamese ("vi") at index 1.
    static const std::vector<Locale>& AvailableLocales();
    static int SelectedLocaleIndex();
    static const Locale& SelectedLocale();
    // Selects a locale by index and raises SelectedLocaleChanged when it differs from the current one.
    // An index out of range is logged and changes nothing (returns false).
    static bool SetSelectedLocale(int index);
    // Raised after the selection changed, with the new locale.
    static Event<const Locale&>& SelectedLocaleChanged();
};

}  // namespace engine
