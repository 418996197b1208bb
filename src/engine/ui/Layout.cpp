/*
 * Sizes and places UI rectangles in two passes over a hierarchy: Fit lets size fitters adopt their
 * preferred size, children first, then Lay lets groups arrange their children, parents first.
 * Preferred sizes come from PreferredSizeOf, which may recurse through nested groups. Axis 0 is x
 * and axis 1 is y throughout, and groups compute positions from the top left corner with y growing
 * downwards; SetChildAlongAxis converts these to anchored positions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returning a reference lets the same layout code read and write either axis.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Width is measured with a wrap width of 0, so it does not depend on the current width; the height
// of wrapped text does, so the width must be settled first. Results are rounded up: 3 lines of
// 18.5 need 56.
float TextPreferred(const Text& text, const RectTransform& rt, int axis) {
    RenderBackend& backend = RenderSystem::Get().backend();
    int px = text.fontSize();
    auto measure = [&](const std::string& s, bool b) { return backend.MeasureText(s, px, b).x; };
    float wrap = axis == 1 && text.horizontalOverflow == HorizontalWrapMode::Wrap ? rt.size().x : 0;
    std::vector<TextLine> lines = LayoutText(text.Runs(), wrap, measure);
    if (axis == 0) {
        float w = 0;
        for (const TextLine& l : lines) w = std::max(w, l.width);
        return std::ceil(w);
    }
    float lineHeight = backend.MeasureText("A", px, text.bold).y * text.lineSpacing;
    return std::ceil(lineHeight * static_cast<float>(lines.size()));
}

void Fit(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    // Children first, because a parent's preferred size may be built from their current sizes.
    for (Transform* child : go.transform().children()) Fit(child->gameObject());
    if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->SetLayout();
}

void Lay(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    // The group runs before the descent, because a nested group reads the size its parent has just
    // given it.
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) g->SetLayout();
    for (Transform* child : go.transform().children()) Lay(child->gameObject());
}

}  // namespace

// The first source that applies wins: layout element, group, text, then sprite. An element width
// of 120 beats a text measuring 80, while a negative value means unset and falls through,
// separately for each axis.
float PreferredSizeOf(const RectTransform& rt, int axis) {
    GameObject& go = rt.gameObject();
    if (auto* e = go.GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return v;
    }
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) return g->PreferredSize(axis);
    if (auto* t = go.GetComponent<Text>(); t && t->isActiveAndEnabled()) return TextPreferred(*t, rt, axis);
    if (auto* img = go.GetComponent<Image>(); img && img->isActiveAndEnabled() && img->sprite())
        return static_cast<float>(axis == 0 ? img->sprite()->width : img->sprite()->height);
    return 0;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // Objects waiting for destruction are still among the children but must not take up a
        // slot.
        if (!go.activeInHierarchy() || go.destroyPending()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = go.GetComponent<LayoutElement>(); e && e->isActiveAndEnabled() && e->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

// Can be negative when the padding exceeds the rectangle; callers have to cope with that.
Vector2 LayoutGroup::InnerSize() const {
    Vector2 s = RectTransform::Of(gameObject()).size();
    return {s.x - padding.left - padding.right, s.y - padding.top - padding.bottom};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum listing a 3x3 grid row by row from the top: value 5 is column 2, row 1,
    // which gives 1 across and 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // A negative size means keep the current one. It is read before the anchors change, because
    // the size of a stretched child depends on them.
    if (size < 0) size = At(child.size(), axis);
    // Both anchors go to the same edge, left or top, so sizeDelta becomes the size itself. With
    // pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    At(child.anchorMin, axis) = At(child.anchorMax, axis) = axis == 0 ? 0.f : 1.f;
    At(child.sizeDelta, axis) = size;
    if (axis == 0)
        child.anchoredPosition.x = pos + size * child.pivot.x;
    else
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    return control ? PreferredSizeOf(child, axis) : At(child.size(), axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const Vector2 inner = InnerSize();
    const float padMain = main == 0 ? padding.left : padding.top;
    const float padCross = cross == 0 ? padding.left : padding.top;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, main));
        total += sizes.back();
    }
    // Spare room is shared equally on top of the preferred sizes. With 300 available, children of
    // 100 and 50 and a gap of 10, the total is 160, so each gains 70 and they end at 170 and 120.
    // Nothing is left for alignment to distribute.
    if (controlMain && expandMain && At(inner, main) > total) {
        float extra = (At(inner, main) - total) / static_cast<float>(children.size());
        for (float& s : sizes) s += extra;
        total = At(inner, main);
    }
    // Children that overflow start at the padding whatever the alignment, because the leftover is
    // held at zero.
    float pos = padMain + std::max(0.f, At(inner, main) - total) * AlignmentOnAxis(main);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        // The main axis is set first, so in a row the preferred height of wrapped text below is
        // measured at its new width.
        SetChildAlongAxis(c, main, pos, controlMain ? sizes[i] : -1);
        pos += sizes[i] + spacing;
        float size = At(c.size(), cross);
        if (controlCross)
            size = expandCross ? At(inner, cross) : std::min(At(inner, cross), PreferredSizeOf(c, cross));
        // Not held at zero, unlike the main axis: a child of 140 centred in 100 starts 20 before
        // the padding edge.
        float offset = padCross + (At(inner, cross) - size) * AlignmentOnAxis(cross);
        SetChildAlongAxis(c, cross, offset, controlCross ? size : -1);
    }
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    auto children = LayoutChildren();
    const int main = vertical_ ? 1 : 0;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float sum = 0, most = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis);
        sum += s;
        most = std::max(most, s);
    }
    // Across the main axis the largest child decides; along it the sizes and gaps add up. Children
    // 100 and 50 wide with a gap of 10 need 160 plus padding in a row, but 100 plus padding in a
    // column.
    if (axis != main) return pad + most;
    return pad + sum + (children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1));
}

std::pair<int, int> GridLayoutGroup::CellCounts(int n) const {
    // Counting at least one child keeps the row and column counts from reaching zero.
    n = std::max(n, 1);
    auto fitting = [](float inner, float cell, float gap) {
        // One gap is added because n cells have n - 1 gaps: 320 with cells of 100 and gaps of 10
        // gives 330 / 110 = 3. The small addition absorbs rounding error, and the lower bound on
        // the divisor prevents a division by zero.
        return std::max(1,
                        static_cast<int>(std::floor((inner + gap + 0.001f) / std::max(1e-3f, cell + gap))));
    };
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int cols = 1, rows = 1;
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            cols = count;
            rows = ceilDiv(n, cols);
            break;
        case Constraint::FixedRowCount:
            rows = count;
            cols = ceilDiv(n, rows);
            break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                cols = fitting(InnerSize().x, cellSize.x, spacing.x);
                rows = ceilDiv(n, cols);
            } else {
                rows = fitting(InnerSize().y, cellSize.y, spacing.y);
                cols = ceilDiv(n, rows);
            }
            break;
    }
    return {cols, rows};
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    auto [cols, rows] = CellCounts(n);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const bool byRow = startAxis == Axis::Horizontal;
    const int perMain = byRow ? cols : rows;
    // Counts just the columns and rows that hold children, so that alignment and corner mirroring
    // work on the occupied block: 2 children in a grid with room for 5 columns use 2.
    int usedCols = byRow ? std::clamp(cols, 1, n) : std::clamp(cols, 1, ceilDiv(n, perMain));
    int usedRows = byRow ? std::clamp(rows, 1, ceilDiv(n, perMain)) : std::clamp(rows, 1, n);
    Vector2 need{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                 usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    Vector2 inner = InnerSize();
    float startX = padding.left + (inner.x - need.x) * AlignmentOnAxis(0);
    float startY = padding.top + (inner.y - need.y) * AlignmentOnAxis(1);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = byRow ? i % perMain : i / perMain;
        int y = byRow ? i / perMain : i % perMain;
        // Mirrors the index inside the used block: in 3 columns filled by row, child 3 has x 0 and
        // y 1, and a right-hand corner turns x into 2.
        if (right) x = usedCols - 1 - x;
        if (lower) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    auto [cols, rows] = CellCounts(n);
    if (axis == 0) {
        // A flexible grid filled by row would otherwise derive its preferred width from its
        // current width. It asks for a roughly square block instead: 7 children give 3 columns.
        if (constraint == Constraint::Flexible && startAxis == Axis::Horizontal)
            cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        return padding.left + padding.right + cols * cellSize.x + (cols - 1) * spacing.x;
    }
    return padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y;
}

void ContentSizeFitter::SetLayout() {
    RectTransform& rt = RectTransform::Of(gameObject());
    // Width goes first, so wrapped text reports its height for the new width.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        // Adds the difference instead of assigning the size, which also holds for stretched
        // anchors: size 200 with sizeDelta -20 and a preferred 150 gives sizeDelta -70.
        At(rt.sizeDelta, axis) += PreferredSizeOf(rt, axis) - At(rt.size(), axis);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Fitters run before groups, so groups arrange children at their fitted sizes and have the
    // last word on the ones they control.
    Fit(rect.gameObject());
    Lay(rect.gameObject());
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* c : CanvasesInDrawOrder()) ForceRebuildLayoutImmediate(RectTransform::Of(c->gameObject()));
}

}  // namespace engine
