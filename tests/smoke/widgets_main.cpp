// widget_gallery: opens a real window, builds one of every UI widget, runs a few frames and writes the
// last one to the PNG named by the first argument. Used by tests/smoke/widgets.sh under Xvfb.

#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Adds a named row under parent and returns its RectTransform; callers reach the object through
// gameObject(). The height goes in twice, as the rect's own size and as the LayoutElement's
// preferred height, so keep the two equal or the column and the rect will disagree.
RectTransform& Box(const std::string& name, Transform& parent, float height) {
    GameObject& go = CreateGameObject(name, &parent);
    auto& rt = RectTransform::Of(go);
    rt.sizeDelta = {1000, height};
    go.AddComponent<LayoutElement>().preferredHeight = height;
    return rt;
}

// Puts the Text on a child object of its own, stretched over the parent, so the parent can carry
// an Image as well. The Text is returned because input fields and the dropdown need its address.
Text& Label(Transform& parent, const std::string& s, int size, Color c,
            TextAnchor a = TextAnchor::MiddleCenter) {
    GameObject& go = CreateGameObject("Label", &parent);
    RectTransform::Of(go).StretchToParent();
    auto& t = go.AddComponent<Text>();
    t.setText(s);
    t.setFontSize(size);
    t.setColor(c);
    t.alignment = a;
    // A label lies over its whole parent, so it must not take the pointer hits meant for the
    // widget below.
    t.raycastTarget = false;
    return t;
}

// Returns the new Image so that the caller can switch off its raycastTarget or hand its address to
// a toggle.
Image& Fill(GameObject& go, Color c) {
    auto& img = go.AddComponent<Image>();
    img.setColor(c);
    return img;
}

const Color kDark{0.12f, 0.14f, 0.2f, 1}, kLight{0.92f, 0.93f, 0.96f, 1}, kAccent{0.2f, 0.55f, 0.95f, 1};

// Makes the whole scene as one canvas with a background and a column of ten rows, each built by
// Box. The row heights add up to 1240; with nine gaps of 28 and 40 of padding at both ends the
// column needs 1572 units, which matters when a row is added.
void Build() {
    auto& canvas = CreateGameObject("Canvas").AddComponent<Canvas>();
    Fill(CreateGameObject("Background", &canvas.transform()), {0.2f, 0.23f, 0.3f, 1}).raycastTarget = false;
    // Fill hands back the Image and not its object, so the background is found again by name. The
    // string must match the name used above, as the result is dereferenced at once.
    RectTransform::Of(*GameObject::Find("Background")).StretchToParent();

    GameObject& column = CreateGameObject("Column", &canvas.transform());
    RectTransform::Of(column).StretchToParent();
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.padding = {40, 40, 40, 40};
    v.spacing = 28;
    v.childControlHeight = true;
    v.childForceExpandHeight = false;

    Label(Box("Title", column.transform(), 100).transform(), "<b>Widget gallery</b>", 64, Color::white());

    auto& button = Box("Button", column.transform(), 120);
    Fill(button.gameObject(), kAccent);
    button.gameObject().AddComponent<Button>();
    Label(button.transform(), "Button", 48, Color::white());

    auto& toggles = Box("Toggles", column.transform(), 100);
    auto& h = toggles.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.spacing = 20;
    // The group sits on the row beside the layout component, and each toggle made below joins it.
    auto& group = toggles.gameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        GameObject& t = CreateGameObject("Toggle", &toggles.transform());
        Fill(t, kLight);
        auto& toggle = t.AddComponent<Toggle>();
        GameObject& mark = CreateGameObject("Checkmark", &t.transform());
        auto& mrt = RectTransform::Of(mark);
        // Both anchors are the same point, the middle of the left edge, so sizeDelta is the mark's
        // real size: 60 by 60, placed 50 units in from that edge.
        mrt.anchorMin = mrt.anchorMax = {0, 0.5f};
        mrt.anchoredPosition = {50, 0};
        mrt.sizeDelta = {60, 60};
        toggle.setGraphic(&Fill(mark, kAccent));
        toggle.setGroup(&group);
        Label(t.transform(), "Option " + std::to_string(i + 1), 36, kDark);
        // The toggle is switched on only after its graphic and group are set, so both are in place
        // when the state changes. Index 1 is the one labelled "Option 2".
        if (i == 1) toggle.setIsOn(true);
    }

    auto& sliderRow = Box("Slider", column.transform(), 60);
    Fill(sliderRow.gameObject(), kLight);
    auto& slider = sliderRow.gameObject().AddComponent<Slider>();
    GameObject& fill = CreateGameObject("Fill", &sliderRow.transform());
    RectTransform::Of(fill).StretchToParent();
    Fill(fill, {0.3f, 0.8f, 0.45f, 1}).raycastTarget = false;
    // The rect is handed over before the value, so the slider already has something to fill when
    // 0.65 arrives.
    slider.setFillRect(&RectTransform::Of(fill));
    slider.setValue(0.65f);

    auto& barRow = Box("Scrollbar", column.transform(), 50);
    Fill(barRow.gameObject(), kLight);
    auto& bar = barRow.gameObject().AddComponent<Scrollbar>();
    GameObject& handle = CreateGameObject("Handle", &barRow.transform());
    // With no size of its own the handle spans exactly what its anchors span.
    RectTransform::Of(handle).sizeDelta = {};
    Fill(handle, kDark).raycastTarget = false;
    bar.setHandleRect(&RectTransform::Of(handle));
    bar.setSize(0.3f);
    bar.setValue(0.25f);

    auto& input = Box("InputField", column.transform(), 100);
    Fill(input.gameObject(), Color::white());
    auto& field = input.gameObject().AddComponent<InputField>();
    Text& inputText = Label(input.transform(), "", 40, kDark, TextAnchor::MiddleLeft);
    // The label is stretched, so sizeDelta is relative to the parent: -40 makes the text area 40
    // units narrower than the row and keeps the row's height.
    RectTransform::Of(inputText.gameObject()).sizeDelta = {-40, 0};
    field.setTextComponent(&inputText);
    // The content type comes before the text, so the text is set with the e-mail type already
    // chosen. The password field below keeps the same order.
    field.setContentType(ContentType::EmailAddress);
    field.setText("Player.One@hexfall!");

    auto& password = Box("Password", column.transform(), 100);
    Fill(password.gameObject(), Color::white());
    auto& pw = password.gameObject().AddComponent<InputField>();
    Text& pwText = Label(password.transform(), "", 40, kDark, TextAnchor::MiddleLeft);
    RectTransform::Of(pwText.gameObject()).sizeDelta = {-40, 0};
    pw.setTextComponent(&pwText);
    pw.setContentType(ContentType::Password);
    pw.setText("secret");

    auto& scrollRow = Box("ScrollView", column.transform(), 420);
    Fill(scrollRow.gameObject(), kDark);
    // The scroll view is its own viewport, so it gets the RectMask2D: the grid stays inside the box.
    auto& scroll = scrollRow.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = CreateGameObject("Content", &scrollRow.transform());
    auto& crt = RectTransform::Of(content);
    // The content is anchored along the top edge of the view with its pivot at the top, so its
    // width follows the view and extra height extends downwards.
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, 0};
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // Four columns need 4*200 + 3*20 + 2*20 = 900 units of width. Sixteen cells make four rows,
    // 4*150 + 3*20 + 2*20 = 700 high, against a view of 420, so 280 units are left to scroll.
    grid.cellSize = {200, 150};
    grid.spacing = {20, 20};
    grid.padding = {20, 20, 20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    // Both vertical anchors are 1 and sizeDelta is zero, so without the fitter the content would
    // have no height.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 16; ++i) {
        GameObject& cell = CreateGameObject("Cell", &content.transform());
        // k runs from 0 at the first cell to 1 at the sixteenth, which blends the colour from
        // (0.95, 0.4, 0.3) to (0.35, 0.8, 0.9). Change the divisor together with the cell count.
        float k = static_cast<float>(i) / 15.f;
        Fill(cell, {0.95f - 0.6f * k, 0.4f + 0.4f * k, 0.3f + 0.6f * k, 1});
        Label(cell.transform(), std::to_string(i + 1), 44, Color::white());
    }
    scroll.setContent(&crt);

    auto& faded = Box("CanvasGroup", column.transform(), 90);
    Fill(faded.gameObject(), Color::white());
    // The Image and the label keep opaque colours, so the fading in the picture comes from the
    // group alone.
    faded.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Label(faded.transform(), "Canvas group at half alpha", 40, kDark);

    auto& dropRow = Box("Dropdown", column.transform(), 100);
    Fill(dropRow.gameObject(), kLight);
    auto& dropdown = dropRow.gameObject().AddComponent<Dropdown>();
    // The caption starts empty; the dropdown is given this Text to show its choice in.
    dropdown.setCaptionText(&Label(dropRow.transform(), "", 40, kDark));
    dropdown.AddOptions({"Sword", "Bow", "MagicSeal"});
    dropdown.itemHeight = 70;
}

}  // namespace

// Exits with 2 when the output path is missing, 1 when video does not start or the picture is not
// saved, and 0 on success. The session is declared before the App, so it is destroyed after it.
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    sdl::SdlSession session;
    App app;
    if (!sdl::StartVideo(app)) return 1;
    Build();
    // These frames let the layout work out the content's height before a scroll position is set
    // against it.
    app.RunFixed(3, 1.f / 60);
    // Scroll the grid a little and open the dropdown so its list shows over the rest.
    FindObjectOfType<ScrollRect>()->setVerticalNormalizedPosition(0.6f);
    FindObjectOfType<Dropdown>()->Show();
    // The scrolled grid and the open list need frames of their own to reach the picture.
    app.RunFixed(3, 1.f / 60);
    // The picture is taken while the App is still up, and the result is kept for the exit code.
    bool saved = RenderSystem::Get().SaveScreenshot(argv[1]);
    app.Shutdown();
    return saved ? 0 : 1;
}
