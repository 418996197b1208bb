#pragma once
// Layout: groups that place their active children, fitters that size a box to its content, and the
// rebuild that runs them. Every canvas is rebuilt each frame right before the UI is drawn; code that
// reads positions earlier in a frame calls LayoutRebuilder::ForceRebuildLayoutImmediate first.
//
// Groups set each child's anchors and pivot-relative position from the parent's top-left corner
// (anchors at the top-left), in canvas units. On an axis where the group controls child size the child
// gets its preferred size (LayoutElement, a nested group, a Text's text, an Image's sprite; else 0),
// plus an equal share of the free space when childForceExpand is on; otherwise it keeps its own size.
// childAlignment places the children as a block in the space left inside the padding.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a child reports to layouts; ignoreLayout leaves it out of its parent's group.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  // < 0: not set
    float preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children (called by the rebuild).
    virtual void SetLayout() = 0;
    // Preferred size of this group's box on an axis (0 x, 1 y), from its children.
    virtual float PreferredSize(int axis) const = 0;

protected:
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Inner size of this box (minus padding), canvas units.
    Vector2 InnerSize() const;
    // Places child at `pos` from the top-left inner corner along axis with that size (size < 0: keep).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Fraction of the free space before the block on an axis (x: left 0, right 1; y: top 0, bottom 1).
    float AlignmentOnAxis(int axis) const;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float ChildSize(RectTransform& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of cellSize in rows (startAxis Horizontal) or columns, from startCorner.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(int axis) const override;
    // Columns and rows used for n children in the current box.
    std::pair<int, int> CellCounts(int n) const;
};

// Sizes its own box to its preferred size on the chosen axes.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout();
};

// Preferred size of a box on an axis (0 x, 1 y), canvas units.
float PreferredSizeOf(const RectTransform& rt, int axis);

class LayoutRebuilder final {
public:
    // Fits and lays out rect's subtree now (fitters from the leaves up, then groups from the top down).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every active root canvas (called each frame before drawing).
    static void RebuildAll();
};

}  // namespace engine
