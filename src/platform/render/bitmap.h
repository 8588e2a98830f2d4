// Pixels in memory, and the picture files that hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace platform {

/// The product of two channels, rounded.
constexpr std::uint8_t MultiplyChannels(unsigned first, unsigned second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps each channel to 0..1.
    static Color32 From(const Color& color);

    Color32 Premultiplied() const { return *this * Color32{a, a, a, 255}; }
    Color32 operator*(Color32 tint) const {
        return {MultiplyChannels(r, tint.r), MultiplyChannels(g, tint.g), MultiplyChannels(b, tint.b),
                MultiplyChannels(a, tint.a)};
    }
    bool operator==(const Color32&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return Vec2(width, height); }
    bool operator==(const PixelSize&) const = default;
};

/// A picture with straight alpha whose rows run from the top, as in picture files.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file's bytes; none when they are damaged or of another kind. What the reader has to say of
    /// a damaged file, it adds to `warnings`, and never prints.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::vector<std::string>* warnings = nullptr);
    /// The size that such a file declares, read without decoding it.
    static std::optional<PixelSize> Measure(std::string_view bytes);
    /// Whether a picture of that size is one that a file of the pack may hold and the renderer takes.
    static bool IsPlausible(PixelSize size);
    std::string EncodePng() const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }

    Color32* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.width; }
    const Color32* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.width; }
    /// Throws ArgumentOutOfRangeException outside the picture.
    Color32 At(int x, int y) const;

private:
    PixelSize _size;
    std::vector<Color32> _pixels;
};

}  // namespace platform
