#pragma once
// Graphic: base of every drawn UI element (Image, Text). Holds the colour and whether the element
// catches the pointer (raycastTarget). A selectable (Button, Slider) tints it without touching color.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class RenderBackend;

class Graphic : public Component {
public:
    // Adds the RectTransform when missing and the UI systems.
    void Awake() override;

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Multiplies color when drawn (set by selectables for pressed/disabled states).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // tint with the alpha of the canvas groups above.
    Color drawTint() const;
    // color times drawTint.
    Color drawColor() const;

    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // Nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;
    // True when this graphic catches the pointer at that screen point (inside its box and every
    // RectMask2D above it).
    virtual bool Raycast(Vector2 screen) const;
    // Draws into the backend; called in draw order while active and enabled.
    virtual void Draw(RenderBackend& backend) = 0;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace engine
