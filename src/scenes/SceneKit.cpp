/*
 * Turns short calls into configured scene objects. MakeUiObject is the base: it creates a child
 * and copies a Box into its RectTransform; MakeImage and MakeText add their component to that, and
 * buttons, scroll columns and bars grow out of MakeImage. The builders return references, so
 * callers can adjust a piece after it is made. The config readers fall back to built-in values
 * instead of failing.
 */
#include "scenes/SceneKit.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace hexfall::scenes {

nlohmann::json LoadConfig(const std::string& name) {
    auto text = Resources::LoadText("config/" + name + ".json");
    if (!text) {
        Debug::LogWarning("config/" + name + ".json is missing: using built-in values");
        return nlohmann::json::object();
    }
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the next check catches.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    // Valid JSON of another kind, such as [1, 2], is refused too, so callers get an object in
    // every case.
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("config/" + name + ".json is not a JSON object: using built-in values");
        return nlohmann::json::object();
    }
    return j;
}

float ConfigFloat(const nlohmann::json& config, const std::string& key, float fallback) {
    auto it = config.find(key);
    // The type is checked before the read: 3 gives 3.0, while the string "3" gives the fallback.
    return it != config.end() && it->is_number() ? it->get<float>() : fallback;
}

Camera& MakeCamera(float orthographicSize, Color background) {
    GameObject& go = CreateGameObject("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition({0, 0, -10});
    Camera& cam = go.AddComponent<Camera>();
    cam.setOrthographicSize(orthographicSize);
    cam.backgroundColor = background;
    return cam;
}

Canvas& MakeCanvas(const std::string& name, int sortingOrder, float match) {
    GameObject& go = CreateGameObject(name);
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.matchWidthOrHeight = match;
    return canvas;
}

GameObject& MakeUiObject(const std::string& name, Transform& parent, const Box& box) {
    GameObject& go = CreateGameObject(name, &parent);
    RectTransform& rt = RectTransform::Of(go);
    rt.anchorMin = box.anchorMin;
    rt.anchorMax = box.anchorMax;
    rt.pivot = box.pivot;
    rt.anchoredPosition = box.position;
    // sizeDelta is the plain size only where the anchors coincide. With stretched anchors it is
    // added to the parent's span: 0 fills the parent, -40 makes the box 40 units smaller.
    rt.sizeDelta = box.size;
    return go;
}

Image& MakeImage(const std::string& name, Transform& parent, const Box& box, const std::string& spritePath,
                 Color color) {
    GameObject& go = MakeUiObject(name, parent, box);
    Image& img = go.AddComponent<Image>();
    if (!spritePath.empty()) img.setSprite(Sprite::Load(spritePath));
    img.setColor(color);
    return img;
}

Text& MakeText(const std::string& name, Transform& parent, const Box& box, const std::string& text, int fontSize,
               Color color, bool bold) {
    GameObject& go = MakeUiObject(name, parent, box);
    Text& t = go.AddComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(color);
    t.bold = bold;
    t.alignment = TextAnchor::MiddleCenter;
    // Labels let taps through, so a button's text does not cover the button itself.
    t.raycastTarget = false;
    return t;
}

Button& MakeButton(const std::string& name, Transform& parent, const Box& box, const std::string& label,
                   Color background, int fontSize) {
    Image& bg = MakeImage(name, parent, box, "", background);
    Button& b = bg.gameObject().AddComponent<Button>();
    if (!label.empty()) MakeText("Label", bg.transform(), Box::Stretch(), label, fontSize, Color::white(), true);
    return b;
}

RectTransform& MakeScrollColumn(const std::string& name, Transform& parent, const Box& box, float spacing,
                                RectOffset padding) {
    // The view is invisible, but its raycastTarget is not turned off as it is in MakeBar, so gaps
    // between rows can still take a drag.
    Image& view = MakeImage(name, parent, box, "", Color{1, 1, 1, 0});
    view.gameObject().AddComponent<RectMask2D>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    // Anchors and pivot lie on the top edge, so the content starts with no height and extends
    // downwards as the fitter enlarges it.
    GameObject& content = MakeUiObject("Content", view.transform(), {{0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1}});
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.padding = padding;
    list.spacing = spacing;
    // The layout only places the rows and never resizes them; each row must bring its own width
    // and height.
    list.childControlWidth = list.childControlHeight = false;
    list.childForceExpandWidth = list.childForceExpandHeight = false;
    list.childAlignment = TextAnchor::UpperCenter;
    RectTransform& rt = RectTransform::Of(content);
    scroll.setContent(&rt);
    return rt;
}

Slider& MakeBar(const std::string& name, Transform& parent, const Box& box, Color background, Color fill) {
    Image& bg = MakeImage(name, parent, box, "", background);
    bg.raycastTarget = false;
    // With sizeDelta 0 the fill is exactly as wide as the span between its anchors, which is
    // nothing at the start.
    Image& fillImage = MakeImage("Fill", bg.transform(), {{0, 0}, {0, 1}, {}, {0, 0}, {0, 0.5f}}, "", fill);
    fillImage.raycastTarget = false;
    Slider& s = bg.gameObject().AddComponent<Slider>();
    s.setFillRect(&RectTransform::Of(fillImage.gameObject()));
    s.setInteractable(false);
    // A slider that is not interactable takes the disabled tint; white leaves the bar's own
    // colours unchanged.
    s.colors.disabledColor = Color::white();
    return s;
}

}  // namespace hexfall::scenes
