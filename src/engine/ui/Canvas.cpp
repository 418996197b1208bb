/*
 * Finds which graphics to draw, in what order and at what scale. Active root canvases are sorted,
 * each one's hierarchy is walked into one flat list, and the overlay added by EnsureUiSystems
 * draws that list with mask clipping.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Adds an object's graphics before those of its children, so children draw on top. An inactive or
// dying object cuts off its whole subtree; a disabled graphic leaves out only itself.
void Collect(GameObject& go, std::vector<Graphic*>& out) {
    if (!go.activeInHierarchy() || go.destroyPending()) return;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), out);
}

// Draws the graphics with the clip of the masks above each; the backend is told only when it changes.
void DrawClipped(RenderBackend& backend, const std::vector<Graphic*>& graphics) {
    // Empty means unclipped, the state the backend is expected to be in at the start.
    std::optional<Rect> current;
    for (Graphic* g : graphics) {
        std::optional<Rect> clip = ClipRectOf(g->gameObject());
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;  // masked out entirely
        if (clip != current) {
            if (clip)
                backend.SetClipRect(*clip);
            else
                backend.ClearClipRect();
            current = clip;
        }
        g->Draw(backend);
    }
    // Later overlays draw unclipped.
    if (current) backend.ClearClipRect();
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    EnsureUiSystems();
}

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    // The ratios and logarithms need positive sizes; anything else gives a scale of 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    match = Mathf::Clamp01(match);
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logW, logH, match));
}

bool Canvas::isRootCanvas() const {
    // A disabled canvas above still counts, so this one stays nested.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
    // Recurses once at most, as the topmost canvas has none above it.
    if (root != this) return root->scaleFactor();
    return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                    referenceResolution, matchWidthOrHeight);
}

std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    // Nested canvases are reached through their root, so their own sortingOrder has no effect
    // here.
    for (Canvas* c : CanvasesInDrawOrder()) Collect(c->gameObject(), out);
    return out;
}

void EnsureUiSystems() {
    RenderSystem::Get().AddOverlay("ui", [](RenderBackend& backend) {
        // Layout runs first so that the graphics are drawn with up-to-date rectangles.
        LayoutRebuilder::RebuildAll();
        DrawClipped(backend, GraphicsInDrawOrder());
    });
    EventSystem::Get();
}

}  // namespace engine
