#pragma once
// Canvas: a screen-space overlay holding UI. A root canvas covers the whole screen and scales its
// children from the reference resolution: matchWidthOrHeight 0 follows the width, 1 the height, and
// values between blend the two in log space. Canvases draw by sortingOrder (higher on top), then by
// creation order; inside a canvas, hierarchy order (later siblings on top).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Canvas final : public Component {
public:
    // Adds the RectTransform and the UI systems (drawing, pointer events).
    void Awake() override;

    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0..1
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen size (a nested canvas uses its root's).
    float scaleFactor() const;
    // True when no parent object holds a canvas.
    bool isRootCanvas() const;
    // The scale for a given screen, reference and match (match is clamped to 0..1).
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);
};

// Root canvases in draw order (bottom first).
std::vector<Canvas*> CanvasesInDrawOrder();
// Every active, enabled graphic of the active root canvases, in draw order (bottom first).
std::vector<Graphic*> GraphicsInDrawOrder();

// Makes sure the UI is drawn and receives pointer events in the current App. Idempotent.
void EnsureUiSystems();

}  // namespace engine
