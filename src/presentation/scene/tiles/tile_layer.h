// A grid of floor tiles, each a sprite of a tile set that may be mirrored.
#pragma once

#include <cstdint>
#include <vector>

#include "base/exceptions.h"

namespace platform {
class FieldList;
}

namespace calverin {

struct TileValue {
    /// Negative for an empty cell.
    int index = -1;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const TileValue&) const = default;
};

/// Fields: x, y, width, height; tiles, row by row: 0 for none, or else 1 + the sprite's index + the magnifiers of its
/// flips. Cells outside the grid are refused with `ArgumentException`.
class TileLayer {
public:
    static constexpr int FLIP_X_MAGNIFY = 1000;
    static constexpr int FLIP_Y_MAGNIFY = 10000;

    static void DescribeFields(FieldList& fields);

    TileLayer() = default;
    TileLayer(std::uint16_t width, std::uint16_t height, std::uint16_t x = 0, std::uint16_t y = 0);

    /// The origin is only reported; drawing takes no notice of it.
    int x() const { return _x; }
    int y() const { return _y; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// Keeps the cells that still fit. Refuses an empty size and the present one.
    void Resize(std::uint16_t w, std::uint16_t h);
    TileValue GetTileValue(int tx, int ty) const;
    void SetTileValue(int tx, int ty, TileValue value);

private:
    std::size_t IndexOf(int tx, int ty) const;
    std::uint16_t CodeAt(int tx, int ty) const;

    std::uint16_t _x = 0;
    std::uint16_t _y = 0;
    std::uint16_t _width = 0;
    std::uint16_t _height = 0;
    /// A template may list fewer than there are cells.
    std::vector<std::uint16_t> _tiles;
};

}  // namespace calverin
