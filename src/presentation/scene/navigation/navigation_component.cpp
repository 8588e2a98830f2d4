/*
 * Answers path and free-cell queries on a grid of cells. Each query turns its tile positions into
 * cells and tests them with `IsFree`, which joins the stored grid with the obstacles of that one
 * query. Nothing is kept between queries. Disposal puts an empty grid in place, after which both
 * queries return no nodes.
 */
#include "presentation/scene/navigation/navigation_component.h"

#include "platform/iso/path_search.h"
#include "platform/scene/fields.h"

namespace calverin {

void NavigationData::DescribeFields(FieldList& fields) {
    fields.Add("sizeX", &NavigationData::_sizeX);
    fields.Add("sizeY", &NavigationData::_sizeY);
    // Kept as given; `divider()` clamps it on each read, so 0 counts as 1 and 9 as 5.
    fields.Add("divider", &NavigationData::_divider);
    fields.Add("gridArray", &NavigationData::_gridArray);
    fields.Add("defaultWalkable", &NavigationData::_defaultWalkable);
}

bool NavigationData::IsWalkable(Vec2i cell) const {
    // Must come before the index: with a width of 10, cell (10, 2) would otherwise give 30, which
    // is cell (0, 3).
    if (!PositionInGrid(cell)) {
        return false;
    }
    const auto index = static_cast<std::size_t>(cell.x + cell.y * width());
    return index < _gridArray.size() ? _gridArray[index] == 1 : _defaultWalkable;
}

void NavigationComponent::DescribeFields(FieldList& fields) {
    fields.Add("data", &NavigationComponent::_data);
}

std::vector<PathNodeData> NavigationComponent::GetPath(Vec2 from, Vec2 to, std::span<const Rect> tempObstacles) {
    const Vec2i start = GetNodePosition(from);
    const Vec2i goal = GetNodePosition(to);
    if (!_data.PositionInGrid(start) || !_data.PositionInGrid(goal)) {
        return {};
    }
    const PathSearch search(_data.width(), _data.height(), [&](GridCell cell) {
        return IsFree({cell.x, cell.y}, tempObstacles);
    });
    std::vector<PathNodeData> path;
    for (const auto [x, y] : search.Search({start.x, start.y}, {goal.x, goal.y})) {
        // `walkable` tells of the stored grid alone, without the temporary obstacles.
        path.push_back({x, y, _data.IsWalkable({x, y})});
    }
    return path;
}

std::vector<PathNodeData> NavigationComponent::GetFreeNodesInAndNearRect(const Rect& area,
                                                                         std::span<const Rect> tempObstacles) {
    std::vector<PathNodeData> nodes;
    const auto addIfFree = [&](int x, int y) {
        if (IsFree({x, y}, tempObstacles)) {
            nodes.push_back({x, y});
        }
    };

    const CellRange block = Around(area, 1);
    for (int x = block.min.x; x <= block.max.x; ++x) {
        for (int y = block.min.y; y <= block.max.y; ++y) {
            addIfFree(x, y);
        }
    }
    if (!nodes.empty()) {
        return nodes;
    }

    const CellRange ring = Around(area, MAX_OBJECT_OFFSET);
    for (int x = ring.min.x; x <= ring.max.x; ++x) {
        addIfFree(x, ring.min.y);
        addIfFree(x, ring.max.y);
    }
    // The columns leave out their end cells, which the rows above have already covered.
    for (int y = ring.min.y + 1; y < ring.max.y; ++y) {
        addIfFree(ring.min.x, y);
        addIfFree(ring.max.x, y);
    }
    return nodes;
}

Vec2i NavigationComponent::GetNodePosition(Vec2 position) const {
    // Floor, not truncation: with divider 2, -0.1 gives cell -1, outside the grid, where
    // truncation would give cell 0.
    return Vec2i(glm::floor(position * static_cast<float>(divider())));
}

NavigationComponent::CellRange NavigationComponent::GetNavigationRect(const Rect& area) const {
    const Vec2i min = GetNodePosition(area.min());
    // The far corner is inclusive, so a 1 by 1 area at (1, 1) with divider 2 spans cells 2 to 4 on
    // each axis. The extra cell also takes in the far end of an area that starts in the middle of
    // a cell.
    return {min, min + Vec2i(glm::ceil(area.size() * static_cast<float>(divider())))};
}

NavigationComponent::CellRange NavigationComponent::Around(const Rect& area, int offset) const {
    const auto [min, max] = GetNavigationRect(area);
    return {glm::max(min - offset, Vec2i(0)), glm::min(max + offset, Vec2i(_data.width() - 1, _data.height() - 1))};
}

bool NavigationComponent::IsFree(Vec2i cell, std::span<const Rect> obstacles) const {
    // The grid is asked first, so a cell outside it is refused before the obstacles are converted
    // to cells, which happens anew for each cell tested.
    return _data.IsWalkable(cell) && std::none_of(obstacles.begin(), obstacles.end(), [&](const Rect& obstacle) {
               const auto [min, max] = GetNavigationRect(obstacle);
               return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
           });
}

}  // namespace calverin
