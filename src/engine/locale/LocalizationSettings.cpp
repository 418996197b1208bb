/*
 * Holds one process-wide locale index and the event that announces changes to it. Both live in the
 * state behind Instance, which is created on first use and registers its own reset.
 * SetSelectedLocale range-checks the index before storing it, which is why SelectedLocale can
 * index the list unchecked.
 */
#include "engine/locale/LocalizationSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct State {
    int selected = 0;
    Event<const Locale&> changed;
};

State& Instance() {
    static State state;
    static bool registered = [] {
        RegisterStaticReset([] {
            // Going back to index 0 here does not raise the event.
            Instance().selected = 0;
            Instance().changed.RemoveAllListeners();
        });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
    static const std::vector<Locale> locales{{"en", "English"}, {"vi", "Tiếng Việt"}};
    return locales;
}

int LocalizationSettings::SelectedLocaleIndex() {
    return Instance().selected;
}

const Locale& LocalizationSettings::SelectedLocale() {
    return AvailableLocales()[static_cast<size_t>(Instance().selected)];
}

bool LocalizationSettings::SetSelectedLocale(int index) {
    const int count = static_cast<int>(AvailableLocales().size());
    if (index < 0 || index >= count) {
        Debug::LogWarning("No locale at index " + std::to_string(index) + "; the selection stays " +
                          SelectedLocale().code);
        return false;
    }
    State& s = Instance();
    if (index == s.selected) return true;
    // Stored before the event is raised, so a listener that calls SelectedLocale already gets the
    // new locale.
    s.selected = index;
    s.changed.Invoke(SelectedLocale());
    return true;
}

Event<const Locale&>& LocalizationSettings::SelectedLocaleChanged() {
    return Instance().changed;
}

}  // namespace engine
