/*
 * Finds a cheapest eight-way path by A*, with costs in whole numbers. The search settles cells in
 * order of cost so far plus the open-ground cost to the goal, and each reached cell remembers the
 * one it was reached from. Once the goal is settled, those links are walked back and reversed.
 * Walkability is asked anew at each step tried, so it must not change during a search.
 */
#include "platform/iso/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <utility>

#include "base/exceptions.h"

namespace platform {
namespace {

// Whole numbers keep ties, and with them the chosen path, the same on every machine.
constexpr int kStraightCost = 100;
constexpr int kDiagonalCost = 141;

constexpr GridCell kNeighbourOffsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// Diagonal steps cover the shorter axis and straight ones the rest: 5 across and 2 up cost 2 * 141
// + 3 * 100 = 582. Obstacles only add to this, so it never overestimates.
int CostOverOpenGround(GridCell from, GridCell to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

struct SearchNode {
    int cost = std::numeric_limits<int>::max();
    int previous = -1;
    bool isSettled = false;
};

/// Among equally promising cells the one nearest to the goal comes first, which keeps runs straight.
struct SearchCandidate {
    int estimate;
    int remaining;
    int index;

    // Compares in the order of declaration, so the fields must not be rearranged.
    auto operator<=>(const SearchCandidate&) const = default;
};

}  // namespace

PathSearch::PathSearch(int width, int height, IsWalkable isWalkable)
    : _width(width), _height(height), _isWalkable(std::move(isWalkable)) {}

std::vector<GridCell> PathSearch::Search(GridCell start, GridCell goal) const {
    if (!Contains(start) || !Contains(goal)) {
        throw ArgumentOutOfRangeException(Contains(start) ? "goal" : "start", "The cell lies outside the grid.");
    }
    std::vector<SearchNode> nodes(static_cast<size_t>(_width) * _height);
    std::priority_queue<SearchCandidate, std::vector<SearchCandidate>, std::greater<>> open;
    nodes[IndexOf(start)].cost = 0;
    open.push({0, 0, IndexOf(start)});

    while (!open.empty() && !nodes[IndexOf(goal)].isSettled) {
        const int index = open.top().index;
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up; its later, dearer entries
        // are dropped here.
        if (std::exchange(nodes[index].isSettled, true)) {
            continue;
        }
        const GridCell cell = CellAt(index);
        for (const GridCell offset : kNeighbourOffsets) {
            const GridCell next{cell.x + offset.x, cell.y + offset.y};
            const int cost = nodes[index].cost + CostOverOpenGround(cell, next);
            // `CanStep` must come first, as it keeps `IndexOf` from a cell outside the grid.
            if (CanStep(cell, next) && cost < nodes[IndexOf(next)].cost) {
                nodes[IndexOf(next)] = {cost, index};
                const int remaining = CostOverOpenGround(next, goal);
                open.push({cost + remaining, remaining, IndexOf(next)});
            }
        }
    }

    std::vector<GridCell> path;
    if (nodes[IndexOf(goal)].isSettled) {
        // The start keeps -1 as its previous cell, which ends the walk.
        for (int index = IndexOf(goal); index >= 0; index = nodes[index].previous) {
            path.push_back(CellAt(index));
        }
        std::reverse(path.begin(), path.end());
    }
    return path;
}

bool PathSearch::Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
}

bool PathSearch::CanStep(GridCell from, GridCell to) const {
    if (!Contains(to) || !_isWalkable(to)) {
        return false;
    }
    const bool isDiagonal = from.x != to.x && from.y != to.y;
    // From (2, 2) to (3, 3), both (2, 3) and (3, 2) must be walkable.
    return !isDiagonal || (_isWalkable({from.x, to.y}) && _isWalkable({to.x, from.y}));
}

}  // namespace platform
