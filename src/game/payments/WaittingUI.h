#pragma once
// Named waiting overlays: each name gets one copy of the template "CellTemp" (a child of this
// component's object) under the parent given at its first show; Show and Hide toggle it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/payments/InstanceMonoBase.h"

namespace hexfall {

class WaittingUI final : public InstanceMonoBase<WaittingUI> {
public:
    // One overlay: its object, rectangle and text widget ("Content/Text").
    struct Cell {
        // Wraps a fresh copy: renames it "Waitting_" + parentName, finds its text and activates it.
        Cell(GameObject& copy, const std::string& parentName);
        Ref<Transform> rectTransform;
        Ref<GameObject> gameObject;
        Ref<Text> text_desc;
    };

    // Fills an object with the overlay's look: a child "Content" holding a child "Text" with a Text.
    // Scene builders use it for "CellTemp"; copies are built the same way.
    static void BuildCellLook(GameObject& cell);
    // Builds the template child "CellTemp" under owner (scene builders and tests).
    static GameObject& CreateTemplate(GameObject& owner);

    // Shows the overlay _show under _p (this object when null) with the text _desc (hidden when empty).
    // An overlay is reused by name; its parent is fixed at its first show.
    void Show(const std::string& _show, Transform* _p, const std::string& _desc);
    // The same, named after the parent's object.
    void Show(Transform& _p, const std::string& _desc);
    // Hides the named overlay; an unknown name changes nothing.
    void Hide(const std::string& _show);
    // True while the named overlay exists and is active (tests, screens).
    bool IsShown(const std::string& _show) const;

    std::vector<std::shared_ptr<Cell>> cells;
    std::map<std::string, std::shared_ptr<Cell>> usedCells;
    Ref<GameObject> cellTemp;

protected:
    void OnInstanceAwake() override;
};

}  // namespace hexfall
