/*
 * Flows icons of given sizes into columns of fixed width and gives each a rectangle. PreferredSize
 * and ApplyLayout both go through CellsOf and Cells, so the measured size and the placed icons
 * agree. Cells come back in the order of the sizes, which ApplyLayout relies on to match cell and
 * child by index.
 */
#include "ui/home/widgets/HomeIconColumns.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace merrowin {

std::vector<HomeIconColumns::Cell> HomeIconColumns::Cells(const std::vector<glm::vec2>& sizes,
                                                          glm::vec2 area) const {
    // In an area 400 high, icons 150 tall stand at 0 and 172; a third at 344 would end at 508 with
    // its label room, so it opens the next column at innerTop.
    const auto flow = [&](float innerTop, int& columns) {
        std::vector<Cell> cells;
        int column = 0;
        float y = 0.0f;
        bool columnEmpty = true;
        for (const glm::vec2 size : sizes) {
            // An icon taller than the whole column still stands in one of its own.
            if (!columnEmpty && y + size.y + LABEL_ROOM > area.y) {
                ++column;
                y = innerTop;
                columnEmpty = true;
            }
            // Centred in its column: an icon 130 wide has 20 on either side. The right side
            // mirrors this, so in an area 400 wide its first column puts the icon at 250.
            const float inColumn = static_cast<float>(column) * COLUMN_WIDTH + (COLUMN_WIDTH - size.x) * 0.5f;
            const float x = mSide == Side::Left ? inColumn : area.x - inColumn - size.x;
            cells.push_back({{x, y}, size});
            y += size.y + LABEL_ROOM + SPACING;
            columnEmpty = false;
        }
        columns = sizes.empty() ? 0 : column + 1;
        return cells;
    };
    int columns = 0;
    std::vector<Cell> cells = flow(INNER_TOP, columns);
    // A side that runs out of columns under the logo uses the rows beside it too: the logo is covered
    // rather than icons pushed off the side.
    if (columns > static_cast<int>(area.x / COLUMN_WIDTH)) cells = flow(0.0f, columns);
    return cells;
}

std::vector<HomeIconColumns::Cell>
HomeIconColumns::CellsOf(const std::vector<engine::RectTransform*>& children, glm::vec2 area) const {
    std::vector<glm::vec2> sizes;
    for (const engine::RectTransform* child : children)
        sizes.push_back(child->Size());
    return Cells(sizes, area);
}

glm::vec2 HomeIconColumns::PreferredSize() const {
    const engine::RectTransform* own = engine::RectTransform::Of(GetTransform());
    const glm::vec2 area = own ? own->Size() : glm::vec2(0.0f);
    glm::vec2 size(0.0f);
    for (const Cell& cell : CellsOf(LaidOutChildren(), area)) {
        // Width is counted from the screen side the columns start at, so on the right it runs from
        // the area's right edge to the icon's left edge.
        const float across = mSide == Side::Left ? cell.topLeft.x + cell.size.x : area.x - cell.topLeft.x;
        size = glm::max(size, glm::vec2(across, cell.topLeft.y + cell.size.y + LABEL_ROOM));
    }
    return size;
}

void HomeIconColumns::ApplyLayout() {
    const engine::RectTransform* own = engine::RectTransform::Of(GetTransform());
    if (!own) return;
    const auto children = LaidOutChildren();
    const std::vector<Cell> cells = CellsOf(children, own->Size());
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChild(*children[i], cells[i].topLeft, cells[i].size);
}

} // namespace merrowin
