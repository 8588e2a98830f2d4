/*
 * Stores a grid of tiles as one number for each cell, with the sprite's index and both flips
 * packed into it. Reads and writes check the cell in `IndexOf`. A cell beyond the end of a short
 * list reads as empty, until a write brings the list to full length.
 */
#include "presentation/scene/tiles/tile_layer.h"

#include "base/format.h"
#include "platform/scene/fields.h"

namespace calverin {

void TileLayer::DescribeFields(FieldList& fields) {
    fields.Add("x", &TileLayer::_x);
    fields.Add("y", &TileLayer::_y);
    fields.Add("width", &TileLayer::_width).Required();
    fields.Add("height", &TileLayer::_height).Required();
    fields.Add("tiles", &TileLayer::_tiles);
}

TileLayer::TileLayer(std::uint16_t width, std::uint16_t height, std::uint16_t x, std::uint16_t y) : _x(x), _y(y) {
    // The size is still zero by 0 here, so `Resize` finds nothing to copy.
    Resize(width, height);
}

void TileLayer::Resize(std::uint16_t w, std::uint16_t h) {
    if (w == 0 || h == 0) {
        throw ArgumentOutOfRangeException(w == 0 ? "w" : "h");
    }
    if (w == _width && h == _height) {
        throw ArgumentException("Attempt to resize with the same size!");
    }
    std::vector<std::uint16_t> tiles(std::size_t{w} * h);
    for (int ty = 0; ty < std::min(h, _height); ++ty) {
        for (int tx = 0; tx < std::min(w, _width); ++tx) {
            // The row length changes: cell (1, 1) moves from 4 to 6 when the width goes from 3 to
            // 5. `CodeAt` needs the old size, so the members are set after the copy.
            tiles[static_cast<std::size_t>(ty) * w + tx] = CodeAt(tx, ty);
        }
    }
    _tiles = std::move(tiles);
    _width = w;
    _height = h;
}

TileValue TileLayer::GetTileValue(int tx, int ty) const {
    int code = CodeAt(tx, ty);
    // The larger magnifier comes off first: 11006 is flipped in Y, the 1006 left is flipped in X,
    // and 6 means index 5. The comparison is strict because 1000 stands for index 999 without a
    // flip.
    const bool flipY = code > FLIP_Y_MAGNIFY;
    code -= flipY ? FLIP_Y_MAGNIFY : 0;
    const bool flipX = code > FLIP_X_MAGNIFY;
    code -= flipX ? FLIP_X_MAGNIFY : 0;
    return {code - 1, flipX, flipY};
}

void TileLayer::SetTileValue(int tx, int ty, TileValue value) {
    const std::size_t cell = IndexOf(tx, ty);
    // Index 1000 would be stored as 1001 and read back as index 0 with a flip in X. The largest
    // code, for 999 with both flips, is 12000 and fits 16 bits.
    if (value.index >= FLIP_X_MAGNIFY) {
        throw ArgumentException(Concat("index greate then ", FLIP_X_MAGNIFY), "index");
    }
    const int flips = (value.flipX ? FLIP_X_MAGNIFY : 0) + (value.flipY ? FLIP_Y_MAGNIFY : 0);
    _tiles.resize(std::size_t{_width} * _height);
    _tiles[cell] = static_cast<std::uint16_t>(value.index < 0 ? 0 : value.index + 1 + flips);
}

std::size_t TileLayer::IndexOf(int tx, int ty) const {
    if (ty < 0 || ty >= _height) {
        throw ArgumentException("ty less then zero or greater then layer height.", "ty");
    }
    if (tx < 0 || tx >= _width) {
        throw ArgumentException("tx less then zero or greater then layer width.", "tx");
    }
    return static_cast<std::size_t>(ty) * _width + tx;
}

std::uint16_t TileLayer::CodeAt(int tx, int ty) const {
    const std::size_t cell = IndexOf(tx, ty);
    return cell < _tiles.size() ? _tiles[cell] : 0;
}

}  // namespace calverin
