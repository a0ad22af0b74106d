#pragma once

#include "engine/ui/UILayout.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin::engine {

class RectTransform;

// Where a block sits in an area: three columns by three rows.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Places the active children of its object (those with a rect transform and no layout element that
// ignores layout) inside its rectangle less the padding, aligned by the child alignment. The children
// are anchored to the top-left corner; the group sets their anchored positions and, where it controls
// a size, their sizes (preferred sizes, stretched when it forces expansion).
class LayoutGroup : public LayoutController {
public:
    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(const Padding& padding) {
        mPadding = padding;
        MarkChanged();
    }
    TextAnchor ChildAlignment() const { return mAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        mAlignment = alignment;
        MarkChanged();
    }
    bool ReverseArrangement() const { return mReverse; }
    void SetReverseArrangement(bool reverse) {
        mReverse = reverse;
        MarkChanged();
    }

    // The size the group wants: its children as laid out plus padding and spacing.
    virtual glm::vec2 PreferredSize() const = 0;
    glm::vec2 MinSize() const { return PreferredSize(); }
    ComponentRole Role() const override { return ComponentRole::LayoutGroup; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;
    // The children taking part, in order (reversed when asked).
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts a child's top-left corner at `topLeft` (in the group's rectangle, from its top-left
    // corner, y down) with `size`.
    void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
    // The offset of a block of `size` in an area of `area` by the alignment (x right, y down).
    glm::vec2 AlignOffset(glm::vec2 area, glm::vec2 size) const;

    Padding mPadding;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mReverse = false;
};

// A row or a column of children, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) {
        mSpacing = spacing;
        MarkChanged();
    }
    bool ChildControlWidth() const { return mControl[0]; }
    bool ChildControlHeight() const { return mControl[1]; }
    void SetChildControlSize(bool width, bool height) {
        mControl[0] = width, mControl[1] = height;
        MarkChanged();
    }
    bool ChildForceExpandWidth() const { return mExpand[0]; }
    bool ChildForceExpandHeight() const { return mExpand[1]; }
    void SetChildForceExpand(bool width, bool height) {
        mExpand[0] = width, mExpand[1] = height;
        MarkChanged();
    }

    glm::vec2 PreferredSize() const override;
    void ApplyLayout() override;

protected:
    explicit LinearLayoutGroup(int axis) : mAxis(axis) {}
    LinearLayoutGroup(const LinearLayoutGroup& other) = default;

private:
    glm::vec2 ChildSize(const RectTransform& child) const;

    int mAxis; // 0 a row, 1 a column
    float mSpacing = 0;
    bool mControl[2] = {false, false};
    bool mExpand[2] = {false, false};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

// Children in cells of one size, filled along the start axis from the start corner, wrapping as the
// rectangle (or the fixed column or row count) allows.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return mCellSize; }
    void SetCellSize(glm::vec2 size) {
        mCellSize = size;
        MarkChanged();
    }
    glm::vec2 Spacing() const { return mSpacing; }
    void SetSpacing(glm::vec2 spacing) {
        mSpacing = spacing;
        MarkChanged();
    }
    Corner StartCorner() const { return mCorner; }
    void SetStartCorner(Corner corner) {
        mCorner = corner;
        MarkChanged();
    }
    Axis StartAxis() const { return mStartAxis; }
    void SetStartAxis(Axis axis) {
        mStartAxis = axis;
        MarkChanged();
    }
    Constraint GetConstraint() const { return mConstraint; }
    // A count below 1 counts as 1.
    void SetConstraint(Constraint constraint, int count = 2) {
        mConstraint = constraint;
        mConstraintCount = count < 1 ? 1 : count;
        MarkChanged();
    }
    int ConstraintCount() const { return mConstraintCount; }

    glm::vec2 PreferredSize() const override;
    void ApplyLayout() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

private:
    // Columns and rows for `count` children in a rectangle of `size`.
    glm::ivec2 Cells(std::size_t count, glm::vec2 size) const;

    glm::vec2 mCellSize{100.0f};
    glm::vec2 mSpacing{0.0f};
    Corner mCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Constraint mConstraint = Constraint::Flexible;
    int mConstraintCount = 2;
};

} // namespace merrowin::engine
