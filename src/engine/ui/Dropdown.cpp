/*
 * Keeps a selected index into the options and builds the open list on demand. Show creates a
 * blocker and a list of row buttons under the root canvas; a click on either ends in Hide, which
 * destroys both. Value changes go through Set, which clamps, updates the caption and then
 * notifies. list_ doubles as the open state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Keeps overwriting root on the way up, so the outermost canvas wins; null when there is none.
Canvas* RootCanvasOf(GameObject& go) {
    Canvas* root = nullptr;
    for (Transform* t = &go.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it would stay on screen if
    // not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The empty case is split off because clamp needs its upper bound not below the lower, and it
    // would be -1. With three options, 7 becomes 2.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != value_;
    value_ = v;
    // Value and caption are updated before the event, so listeners see the new state.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::setValue(int v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!caption_) return;
    // options is public and can shrink without Set running, so the index is checked again; out of
    // range clears the caption.
    caption_->setText(value_ >= 0 && value_ < static_cast<int>(options.size())
                          ? options[static_cast<size_t>(value_)].text
                          : std::string());
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* root = RootCanvasOf(gameObject());
    if (!root) return;
    // Rows and blocker live under the root canvas as its last children, so they are drawn over the rest.
    GameObject& blocker = CreateGameObject("Blocker", &root->transform());
    RectTransform::Of(blocker).StretchToParent();
    blocker.AddComponent<Image>().setColor(Color::clear());
    blocker.AddComponent<Button>().onClick.AddListener(this, "hide", [this] { Hide(); });
    blocker_ = &blocker;

    GameObject& list = CreateGameObject("Dropdown List", &root->transform());
    RectTransform& lrt = RectTransform::Of(list);
    RectTransform& self = RectTransform::Of(gameObject());
    // The frame's width includes the scale, so it is divided out for sizeDelta: 300 at scale 1.5
    // gives 200. A zero scale gives width 0.
    Vector2 s = self.frame().scale;
    Rect box = self.frame().rect;
    float h = itemHeight * static_cast<float>(options.size());
    // With the pivot at the top left, the position set below places that corner and the list
    // extends downwards.
    lrt.pivot = {0, 1};
    lrt.sizeDelta = {s.x != 0 ? box.width / s.x : 0, h};
    list.AddComponent<Image>().setColor({0.95f, 0.95f, 0.95f, 1});
    lrt.setPosition({box.x, box.y});  // the list hangs below the dropdown
    list_ = &list;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& row =
            CreateGameObject("Item " + std::to_string(i) + ": " + options[i].text, &list.transform());
        RectTransform& rrt = RectTransform::Of(row);
        // Anchored to both top corners, a row takes the list's width, and its offset counts down
        // from the top: at height 80, row 2 sits at -160.
        rrt.anchorMin = {0, 1};
        rrt.anchorMax = {1, 1};
        rrt.pivot = {0.5f, 1};
        rrt.sizeDelta = {0, itemHeight};
        rrt.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        Color bg = static_cast<int>(i) == value_ ? Color{0.8f, 0.88f, 1, 1} : Color{1, 1, 1, 1};
        row.AddComponent<Image>().setColor(bg);
        // A copy for the lambda, which runs long after the loop has ended.
        int index = static_cast<int>(i);
        row.AddComponent<Button>().onClick.AddListener(this, "pick", [this, index] {
            // Closes first, so onValueChanged listeners find the dropdown collapsed and may open
            // it again.
            Hide();
            setValue(index);
        });
        GameObject& label = CreateGameObject("Item Label", &row.transform());
        RectTransform& tr = RectTransform::Of(label);
        tr.StretchToParent();
        // Makes the label 24 units narrower than its row.
        tr.sizeDelta = {-24, 0};
        auto& text = label.AddComponent<Text>();
        text.setText(options[i].text);
        text.setFontSize(fontSize);
        text.alignment = TextAnchor::MiddleLeft;
        text.setColor({0.1f, 0.1f, 0.1f, 1});
        // Lets the pointer reach the row's button instead of stopping at its label.
        text.raycastTarget = false;
    }
}

// Does nothing when already closed. Clearing the references makes IsExpanded false at once, so
// Show can build a new list right away.
void Dropdown::Hide() {
    if (list_) Destroy(*list_);
    if (blocker_) Destroy(*blocker_);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
