// A location's grid of walkable cells, and the behaviour that answers queries on it.
#pragma once

#include "presentation/scene/navigation/navigation.h"

namespace calverin {

/// Fields: sizeX and sizeY in tiles; divider; gridArray, a number for each cell, row by row, of which 1 is walkable;
/// defaultWalkable, for the cells that it does not list.
class NavigationData {
public:
    static constexpr int MIN_TILE_DIVIDER = 1;
    static constexpr int MAX_TILE_DIVIDER = 5;

    static void DescribeFields(FieldList& fields);

    int divider() const { return std::clamp(_divider, MIN_TILE_DIVIDER, MAX_TILE_DIVIDER); }
    /// In cells.
    int width() const { return _sizeX * divider(); }
    int height() const { return _sizeY * divider(); }

    bool PositionInGrid(Vec2i cell) const {
        return cell.x >= 0 && cell.x < width() && cell.y >= 0 && cell.y < height();
    }
    /// False outside the grid.
    bool IsWalkable(Vec2i cell) const;

private:
    int _sizeX = 0;
    int _sizeY = 0;
    int _divider = 1;
    std::vector<std::uint8_t> _gridArray;
    bool _defaultWalkable = true;
};

/// Field: data.
class NavigationComponent final : public DisposableEntityBehaviour, public IIsoNavigationComponent {
public:
    static constexpr int MAX_OBJECT_OFFSET = 2;

    static void DescribeFields(FieldList& fields);

    int divider() const override { return _data.divider(); }
    std::vector<PathNodeData> GetPath(Vec2 from, Vec2 to, std::span<const Rect> tempObstacles = {}) override;
    std::vector<PathNodeData> GetFreeNodesInAndNearRect(const Rect& area,
                                                        std::span<const Rect> tempObstacles = {}) override;

    std::string ToString() const override { return "NavigationComponent{}"; }

private:
    /// Both corners belong to it.
    struct CellRange {
        Vec2i min;
        Vec2i max;
    };

    Vec2i GetNodePosition(Vec2 position) const;
    CellRange GetNavigationRect(const Rect& area) const;
    /// Widened by `offset` cells, as far as the grid goes.
    CellRange Around(const Rect& area, int offset) const;
    bool IsFree(Vec2i cell, std::span<const Rect> obstacles) const;
    void DoManagedDispose() override { _data = {}; }

    NavigationData _data;
};

}  // namespace calverin
