// Pictures in memory: drawn from SVG, cut, joined, and written as PNG or JPEG.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calverin::content {

/// From the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Straight alpha, rows from the top.
class Picture {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    Picture() = default;
    Picture(int width, int height);

    /// At the size that the document states. Throws ContentError when it is not SVG or states none.
    static Picture FromSvg(std::string_view svg);
    static PixelBox MeasureSvg(std::string_view svg);
    static Picture FromFileBytes(std::string_view bytes);

    std::string ToPng() const;
    std::string ToJpeg() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// The smallest box round all that is not transparent; one pixel when nothing is drawn.
    PixelBox VisibleBox() const;
    /// Copies `box` of `source` to (x, y), and repeats its edge pixels `rim` pixels outwards.
    void Paste(const Picture& source, const PixelBox& box, int x, int y, int rim = 0);

private:
    std::string Encode(const char* format, const char* option, const char* value) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace calverin::content
