/*
 * Builds the list one frame after Start: each skill that is set gets a row from the template, with
 * its icon and the text its key has in the string table for the selected locale. The texts are
 * written once, so a locale chosen later does not change rows already made here.
 */
#include "game/menu/Tooltip.h"

#include "engine/locale/LocalizationSettings.h"
#include "engine/locale/StringDatabase.h"
#include "engine/locale/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hexfall {

void TolltipController::Start() { StartCoroutine(LoadThenFill()); }

Routine TolltipController::LoadThenFill() {
    // The table is read off the first frame, then the rows are made.
    co_await NextFrame{};
    FillRows();
}

void TolltipController::FillRows() {
    const StringTable* table = StringDatabase::GetTable(kTable);
    stringTable = table != nullptr;
    // Without a content object the rows go under this component's own transform.
    Transform* parent = content ? content.get() : &transform();
    for (const auto& skill : skillList) {
        if (!skill) continue;
        GameObject& row = Instantiate(rowTemplate, parent);
        if (row.transform().childCount() < 2) {
            Debug::LogError("TolltipController: the row template needs an image and a text");
            continue;
        }
        if (Image* icon = row.transform().GetChild(0)->gameObject().GetComponent<Image>()) icon->setSprite(skill->Icon());
        Text* text = row.transform().GetChild(1)->gameObject().GetComponent<Text>();
        if (!text) continue;
        // With no table, no entry for the locale or an empty entry, the row still appears and
        // shows kMissing.
        const std::string* entry = table ? table->Find(skill->Skillkey(), LocalizationSettings::SelectedLocale().code) : nullptr;
        text->setText(entry && !entry->empty() ? *entry : kMissing);
    }
}

}  // namespace hexfall
