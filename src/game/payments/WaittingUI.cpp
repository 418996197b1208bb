/*
 * Shows and hides waiting overlays by name. Show creates an overlay the first time its name is
 * used and afterwards only reactivates it and updates its text; Hide deactivates it and keeps it
 * for reuse. OnInstanceAwake has to find the template before Show can create anything.
 */
#include "game/payments/WaittingUI.h"

#include "game/payments/DebugLog.h"

namespace hexfall {

// text_desc stays null when "Content/Text" is absent; Show tests for that before it keeps the
// cell.
WaittingUI::Cell::Cell(GameObject& copy, const std::string& parentName)
    : rectTransform(&copy.transform()), gameObject(&copy) {
    copy.setName("Waitting_" + parentName);
    if (Transform* content = copy.transform().Find("Content"))
        if (Transform* text = content->Find("Text")) text_desc = text->gameObject().GetComponent<Text>();
    copy.SetActive(true);
}

void WaittingUI::BuildCellLook(GameObject& cell) {
    GameObject& content = CreateGameObject("Content", &cell.transform());
    GameObject& text = CreateGameObject("Text", &content.transform());
    text.AddComponent<Text>();
}

GameObject& WaittingUI::CreateTemplate(GameObject& owner) {
    GameObject& temp = CreateGameObject("CellTemp", &owner.transform());
    BuildCellLook(temp);
    return temp;
}

void WaittingUI::OnInstanceAwake() {
    cells.clear();
    usedCells.clear();
    if (Transform* temp = transform().Find("CellTemp")) {
        cellTemp = &temp->gameObject();
        cellTemp->SetActive(false);
    } else {
        DebugLog::LogError("WaittingUI: no template \"CellTemp\" under " + gameObject().name() +
                           "; waiting overlays are not shown");
    }
}

void WaittingUI::Show(const std::string& _show, Transform* _p, const std::string& _desc) {
    auto it = usedCells.find(_show);
    // An entry whose object reference has become empty is treated like an unknown name and built
    // again.
    if (it == usedCells.end() || !it->second->gameObject) {
        if (!cellTemp) return;  // configuration error, logged at start-up
        Transform& parent = _p ? *_p : transform();
        // Only the template's name is taken from cellTemp; the look comes from BuildCellLook.
        GameObject& copy = Instantiate(Prefab{cellTemp->name(), &WaittingUI::BuildCellLook}, &parent);
        auto cell = std::make_shared<Cell>(copy, parent.gameObject().name());
        if (!cell->text_desc) {
            DebugLog::LogError("WaittingUI: the overlay has no \"Content/Text\"; not shown");
            // The cell is not stored yet, so a later Show with this name starts over.
            Destroy(copy);
            return;
        }
        cells.push_back(cell);
        // insert_or_assign replaces a stale entry, which a plain insert would leave in place.
        it = usedCells.insert_or_assign(_show, cell).first;
    }
    Cell& cell = *it->second;
    cell.gameObject->SetActive(true);
    GameObject& textObject = cell.text_desc->gameObject();
    // The old text stays in the hidden widget; the next non-empty description overwrites it.
    if (_desc.empty()) {
        textObject.SetActive(false);
    } else {
        textObject.SetActive(true);
        cell.text_desc->setText(_desc);
    }
}

// The object's name is the key, so two parents of the same name share one overlay, which sits
// under the parent that was shown first.
void WaittingUI::Show(Transform& _p, const std::string& _desc) { Show(_p.gameObject().name(), &_p, _desc); }

void WaittingUI::Hide(const std::string& _show) {
    auto it = usedCells.find(_show);
    if (it != usedCells.end() && it->second->gameObject) it->second->gameObject->SetActive(false);
}

bool WaittingUI::IsShown(const std::string& _show) const {
    auto it = usedCells.find(_show);
    return it != usedCells.end() && it->second->gameObject && it->second->gameObject->activeSelf();
}

}  // namespace hexfall
