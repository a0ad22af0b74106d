/*
 * Arranges the children of a group in a row, a column or a grid. Both kinds of layout collect the
 * participating children, work out the size of the whole block, align it inside the padding and
 * hand each child to PlaceChild. They compute in coordinates that run down from the top-left
 * corner; PlaceChild alone converts these to anchored positions. PreferredSize repeats the same
 * measuring without moving anything, so an outer group can ask for it through MeasureLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace merrowin::engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = *transform.GetChild(i);
        if (!child.GetGameObject().ActiveInHierarchy()) continue;
        RectTransform* rect = RectTransform::Of(child);
        if (!rect) continue;
        // Only an enabled layout element is found, so a disabled one cannot take its child out of
        // the layout.
        if (const auto* element = static_cast<const LayoutElement*>(
                FindByRole(child.GetGameObject(), ComponentRole::LayoutElement));
            element && element->IgnoreLayout())
            continue;
        children.push_back(rect);
    }
    if (mReverse) std::reverse(children.begin(), children.end());
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    // With both anchors on one point, the size delta below is the size itself.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    // The anchored position is that of the pivot, with y up, hence the sign change. Top left (10,
    // 20), size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1.0f - pivot.y)});
}

glm::vec2 LayoutGroup::AlignOffset(glm::vec2 area, glm::vec2 size) const {
    const int index = static_cast<int>(mAlignment);
    // Relies on TextAnchor being declared row by row: MiddleRight is 5, so column 2 gives factor 1
    // and row 1 gives 0.5.
    const float column = static_cast<float>(index % 3) * 0.5f, row = static_cast<float>(index / 3) * 0.5f;
    return {(area.x - size.x) * column, (area.y - size.y) * row};
}

// An axis the group does not control keeps the child's current size; with neither controlled,
// nothing is measured.
glm::vec2 LinearLayoutGroup::ChildSize(const RectTransform& child) const {
    glm::vec2 size = child.Size();
    if (mControl[0] || mControl[1]) {
        const glm::vec2 preferred = MeasureLayout(child.GetGameObject()).preferred;
        for (int axis = 0; axis < 2; ++axis)
            if (mControl[axis]) size[axis] = preferred[axis];
    }
    return size;
}

// Lengths add up along the axis and the largest counts across it. Three children 50 wide with
// spacing 10 need 170 plus padding; without children the padding alone remains.
glm::vec2 LinearLayoutGroup::PreferredSize() const {
    const int along = mAxis, across = 1 - mAxis;
    glm::vec2 size(0.0f);
    const auto children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const glm::vec2 measured = ChildSize(*child);
        size[along] += measured[along];
        size[across] = std::max(size[across], measured[across]);
    }
    if (!children.empty()) size[along] += mSpacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(mPadding.left + mPadding.right, mPadding.top + mPadding.bottom);
}

void LinearLayoutGroup::ApplyLayout() {
    const RectTransform* own = RectTransform::Of(GetTransform());
    if (!own) return;
    const auto children = LaidOutChildren();
    // Also keeps children.size() - 1 from wrapping and the division by the count below from
    // meeting zero.
    if (children.empty()) return;
    const int along = mAxis, across = 1 - mAxis;
    const glm::vec2 inner =
        own->Size() - glm::vec2(mPadding.left + mPadding.right, mPadding.top + mPadding.bottom);

    std::vector<glm::vec2> sizes;
    float total = mSpacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        total += sizes.back()[along];
    }
    // Force expansion shares the room left: controlled children grow into it, others get wider slots.
    const float extra =
        mExpand[along] ? std::max(0.0f, inner[along] - total) / static_cast<float>(children.size()) : 0.0f;
    // With 300 inside, two children of 100 and spacing 20, the total is 220 and each child gets 40
    // more, so controlled children become 140 long.
    if (mControl[along])
        for (glm::vec2& size : sizes)
            size[along] += extra;
    // In the same case uncontrolled children stay 100 long, each in a slot of 140.
    const float slotExtra = mControl[along] ? 0.0f : extra;
    total += extra * static_cast<float>(children.size());

    glm::vec2 block(0.0f);
    block[along] = total;
    block[across] = inner[across];
    // Only the offset along the axis is used; across it the block fills the inner area. A block
    // that is too long gives a negative offset: 140 centred in 100 starts at -20.
    float position = AlignOffset(inner, block)[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        if (mExpand[across] && mControl[across]) size[across] = inner[across];
        glm::vec2 slot = size;
        slot[along] += slotExtra;
        slot[across] = inner[across];
        // Places the child inside its own slot, which matters where the slot is larger than the
        // child: across the axis, or along it when an uncontrolled child was given extra room.
        const glm::vec2 inSlot = AlignOffset(slot, size);
        glm::vec2 topLeft(mPadding.left, mPadding.top);
        topLeft[along] += position + inSlot[along];
        topLeft[across] += inSlot[across];
        PlaceChild(*children[i], topLeft, size);
        // Advances by the slot, not the child, so the extra room stays with its child.
        position += slot[along] + mSpacing;
    }
}

glm::ivec2 GridLayoutGroup::Cells(std::size_t count, glm::vec2 size) const {
    // An empty group counts as one child, so the counts used as divisors below stay at 1 or more.
    const int n = static_cast<int>(std::max<std::size_t>(count, 1));
    const auto fit = [&](int axis) {
        const float room =
            size[axis] - (axis == 0 ? mPadding.left + mPadding.right : mPadding.top + mPadding.bottom);
        const float step = mCellSize[axis] + mSpacing[axis];
        // One spacing is added because n cells have only n - 1 gaps: room 320 with cells of 100
        // and spacing 10 gives 330 / 110, so 3. The 0.001 keeps an exact fit from rounding down to
        // 2. At least one cell is reported, however small the room.
        return step > 0 ? std::max(1, static_cast<int>(std::floor((room + mSpacing[axis] + 0.001f) / step)))
                        : 1;
    };
    int columns = 1, rows = 1;
    switch (mConstraint) {
    case Constraint::FixedColumnCount:
        columns = mConstraintCount;
        // Division rounded up: 7 children in 3 columns take 3 rows. SetConstraint keeps the
        // divisor at 1 or more.
        rows = (n + columns - 1) / columns;
        break;
    case Constraint::FixedRowCount:
        rows = mConstraintCount;
        columns = (n + rows - 1) / rows;
        break;
    case Constraint::Flexible:
        if (mStartAxis == Axis::Horizontal) {
            // No more columns than children, so a short single row is aligned by the width it
            // really fills.
            columns = std::min(fit(0), n);
            rows = (n + columns - 1) / columns;
        } else {
            rows = std::min(fit(1), n);
            columns = (n + rows - 1) / rows;
        }
        break;
    }
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const RectTransform* own = RectTransform::Of(GetTransform());
    // In the flexible case the wrapping depends on the group's current size, so the preferred size
    // changes with it.
    const glm::ivec2 cells = Cells(LaidOutChildren().size(), own ? own->Size() : glm::vec2(0.0f));
    const glm::vec2 counts(static_cast<float>(cells.x), static_cast<float>(cells.y));
    return counts * mCellSize + glm::max(counts - 1.0f, 0.0f) * mSpacing +
           glm::vec2(mPadding.left + mPadding.right, mPadding.top + mPadding.bottom);
}

void GridLayoutGroup::ApplyLayout() {
    const RectTransform* own = RectTransform::Of(GetTransform());
    if (!own) return;
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const glm::ivec2 cells = Cells(children.size(), own->Size());
    const glm::vec2 inner =
        own->Size() - glm::vec2(mPadding.left + mPadding.right, mPadding.top + mPadding.bottom);
    const glm::vec2 counts(static_cast<float>(cells.x), static_cast<float>(cells.y));
    const glm::vec2 block = counts * mCellSize + glm::max(counts - 1.0f, 0.0f) * mSpacing;
    const glm::vec2 start = glm::vec2(mPadding.left, mPadding.top) + AlignOffset(inner, block);
    const bool fromRight = mCorner == Corner::UpperRight || mCorner == Corner::LowerRight;
    const bool fromBottom = mCorner == Corner::LowerLeft || mCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // Horizontal with 3 columns puts child 4 at column 1, row 1; vertical with 2 rows puts it
        // at column 2, row 0.
        int column = mStartAxis == Axis::Horizontal ? index % cells.x : index / cells.y;
        int row = mStartAxis == Axis::Horizontal ? index / cells.x : index % cells.y;
        // Mirrors within the block: of 3 columns, 0 becomes 2. A partly filled last row then
        // leaves its gap on the left.
        if (fromRight) column = cells.x - 1 - column;
        if (fromBottom) row = cells.y - 1 - row;
        const glm::vec2 topLeft =
            start + glm::vec2(static_cast<float>(column), static_cast<float>(row)) * (mCellSize + mSpacing);
        // Children take the cell size whatever they ask for themselves.
        PlaceChild(*children[i], topLeft, mCellSize);
    }
}

} // namespace merrowin::engine
