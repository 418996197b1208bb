#pragma once
// Small builders for scene objects: the pieces every scene builder assembles (camera, canvas, images,
// labels, buttons, bars) with their authored values, and the reader of assets/config/<name>.json.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall::scenes {

// assets/config/<name>.json as JSON; an empty object (and a log line) when missing or unreadable.
nlohmann::json LoadConfig(const std::string& name);
// config[key] when it is a number, else fallback.
float ConfigFloat(const nlohmann::json& config, const std::string& key, float fallback);

// A box laid out in its parent: anchors, pivot, position and size in canvas units.
struct Box {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    // The whole parent.
    static Box Stretch() { return {{0, 0}, {1, 1}, {}, {0, 0}}; }
    // Centred at (x, y) canvas units from the parent's centre.
    static Box Centered(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
};

// An orthographic camera tagged "MainCamera".
Camera& MakeCamera(float orthographicSize, Color background);
// A root screen canvas (reference 1080x1920) matching width and height by `match`.
Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.5f);
// A UI object with a RectTransform laid out by box.
GameObject& MakeUiObject(const std::string& name, Transform& parent, const Box& box);
// An image; an empty spritePath gives a plain colour box.
Image& MakeImage(const std::string& name, Transform& parent, const Box& box, const std::string& spritePath = "",
                 Color color = Color::white());
Text& MakeText(const std::string& name, Transform& parent, const Box& box, const std::string& text, int fontSize,
               Color color = Color::white(), bool bold = false);
// A button with a background image and a centred label (label may be empty).
Button& MakeButton(const std::string& name, Transform& parent, const Box& box, const std::string& label,
                   Color background, int fontSize = 44);
// A masked, clamped vertical scroll view named `name` filling box; its content is a centred column of
// rows (spacing and padding in canvas units) that grows with them. Returns the content.
RectTransform& MakeScrollColumn(const std::string& name, Transform& parent, const Box& box, float spacing,
                                RectOffset padding = {20, 20, 10, 30});
// A horizontal bar: background box, fill box following the value (0..1 by default); not draggable.
Slider& MakeBar(const std::string& name, Transform& parent, const Box& box, Color background, Color fill);

}  // namespace hexfall::scenes
