#pragma once

#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin {

// The icons of one side of the home page. Its shown icons stand one under the other at their own size
// from its top, each with room below for the labels that hang under it; the next column inwards takes
// those its height does not hold. The columns inwards start lower, clear of the logo between the two
// sides. Nothing is scaled: a player with many events running gets more columns, never smaller icons.
class HomeIconColumns final : public engine::LayoutGroup {
public:
    enum class Side { Left, Right };

    static constexpr float COLUMN_WIDTH = 170.0f;
    // Labels (countdowns, progress) hang up to this far below an icon's rectangle.
    static constexpr float LABEL_ROOM = 14.0f;
    static constexpr float SPACING = 8.0f;
    // Where the columns inwards start, from the top: under the background's logo.
    static constexpr float INNER_TOP = 200.0f;

    Side GetSide() const { return mSide; }
    void SetSide(Side side) {
        mSide = side;
        MarkChanged();
    }

    // The rectangles children of these sizes get, in their order, in an area of `area`: top-left corner
    // from the area's top-left, y down, and size.
    struct Cell {
        glm::vec2 topLeft;
        glm::vec2 size;
    };
    std::vector<Cell> Cells(const std::vector<glm::vec2>& sizes, glm::vec2 area) const;

    glm::vec2 PreferredSize() const override;
    void ApplyLayout() override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HomeIconColumns>(*this);
    }

private:
    // The cells of those children at their sizes now.
    std::vector<Cell> CellsOf(const std::vector<engine::RectTransform*>& children, glm::vec2 area) const;

    Side mSide = Side::Left;
};

} // namespace merrowin
