// A* search over a grid of walkable cells.
#pragma once

#include <functional>
#include <vector>

namespace platform {

struct GridCell {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
};

/// Asks for a cell's walkability at search time, so obstacles may come and go between searches.
class PathSearch {
public:
    using IsWalkable = std::function<bool(GridCell)>;

    PathSearch(int width, int height, IsWalkable isWalkable);

    /// A shortest path from `start` to `goal`, both included, or an empty one when there is none. It steps in eight
    /// directions and never cuts a blocked corner. The start may be blocked, so that a walker can leave an obstacle.
    /// Throws when a cell lies outside the grid.
    std::vector<GridCell> Search(GridCell start, GridCell goal) const;

private:
    bool Contains(GridCell cell) const;
    bool CanStep(GridCell from, GridCell to) const;
    int IndexOf(GridCell cell) const { return cell.x + cell.y * _width; }
    GridCell CellAt(int index) const { return {index % _width, index / _width}; }

    int _width;
    int _height;
    IsWalkable _isWalkable;
};

}  // namespace platform
