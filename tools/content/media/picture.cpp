/*
 * Turns SVG text or encoded image bytes into straight RGBA pixels, and such pixels back into PNG
 * or JPEG bytes, through librsvg and GdkPixbuf. Both ways of loading end in `PictureOf`, which
 * copies the decoded pixels into the picture's own vector, so no GLib object outlives a call. An
 * SVG passes through `ParseSvg` and `RequireSize` first, whether it is drawn or only measured.
 * Failures leave as ContentError, with GLib's own message where it gave one.
 */
#include "content/media/picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/text.h"
#include "content/sources/problems.h"

namespace calverin::content {
namespace {

/// Every OpenGL ES 3 device that we aim at can hold a texture of this size.
constexpr int kLargestPictureSide = 4096;

// A unique_ptr does not call its deleter on null, so a GLib call that returned nothing needs no
// special care here.
struct GlibRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using GlibObject = std::unique_ptr<T, GlibRelease>;

/// Where a GLib call leaves its error.
class GlibFailure {
public:
    // Does nothing while the slot is still null. When `Check` throws, the message has already been
    // copied into the exception before this frees it.
    ~GlibFailure() { g_clear_error(&_error); }

    GError** slot() { return &_error; }

    void Check() const {
        if (_error) {
            throw ContentError(std::string(Trim(_error->message)));
        }
    }

private:
    GError* _error = nullptr;
};

// The stream reads `svg` in place, without a copy. That is enough because the parser has read all
// of it by the time this returns.
GlibObject<RsvgHandle> ParseSvg(std::string_view svg) {
    // A plain search of the text, so the name is refused even inside a comment of the SVG.
    if (svg.find("<feDropShadow") != std::string_view::npos) {
        throw ContentError("feDropShadow draws nothing here; use blur, offset and merge");
    }
    GlibFailure failure;
    // A contact sheet embeds its pictures, and can pass the parser's usual limit of 10 MB.
    const GlibObject<GInputStream> input(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    GlibObject<RsvgHandle> document(
        rsvg_handle_new_from_stream_sync(input.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, failure.slot()));
    failure.Check();
    return document;
}

// Both sides must be whole numbers from 1 to `kLargestPictureSide`: 640 x 360 passes, 640.5 x 360
// and 4097 x 10 are refused. The box starts at (0, 0).
PixelBox RequireSize(RsvgHandle* document) {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height) || std::min(width, height) < 1) {
        throw ContentError("the <svg> element needs a width and a height in pixels");
    }
    if (width != std::trunc(width) || height != std::trunc(height)) {
        throw ContentError(
            fmt::format("the <svg> element is {} x {} pixels, where a picture has whole pixels", width, height));
    }
    if (std::max(width, height) > kLargestPictureSide) {
        throw ContentError(fmt::format("a picture may be at most {} pixels wide and high", kLargestPictureSide));
    }
    // Both values are whole by now, so the rounding only changes their type.
    return {0, 0, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// Adding alpha makes a new pixbuf of four bytes a pixel, opaque where the source had no alpha.
// That is the layout of `Picture::Pixel`, which lets the rows be copied as they are.
Picture PictureOf(const GdkPixbuf* pixbuf) {
    const GlibObject<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(pixbuf, false, 0, 0, 0));
    Picture picture(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    const guint8* row = gdk_pixbuf_read_pixels(rgba.get());
    // Steps by the row stride, not by the width, because GdkPixbuf may pad the end of a row.
    for (int y = 0; y < picture.height(); ++y, row += gdk_pixbuf_get_rowstride(rgba.get())) {
        std::copy_n(reinterpret_cast<const Picture::Pixel*>(row), picture.width(), &picture.At(0, y));
    }
    return picture;
}

}  // namespace

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

PixelBox Picture::MeasureSvg(std::string_view svg) {
    return RequireSize(ParseSvg(svg).get());
}

Picture Picture::FromSvg(std::string_view svg) {
    const GlibObject<RsvgHandle> document = ParseSvg(svg);
    // Called for its checks alone: an oversized document is refused before memory is taken to draw
    // it.
    RequireSize(document.get());
    const GlibObject<GdkPixbuf> pixbuf(rsvg_handle_get_pixbuf(document.get()));
    if (!pixbuf) {
        throw ContentError("the picture cannot be drawn");
    }
    return PictureOf(pixbuf.get());
}

Picture Picture::FromFileBytes(std::string_view bytes) {
    const GlibObject<GInputStream> stream(
        g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr));
    GlibFailure failure;
    const GlibObject<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_stream(stream.get(), nullptr, failure.slot()));
    failure.Check();
    return PictureOf(pixbuf.get());
}

std::string Picture::ToPng() const {
    return Encode("png", "compression", "3");
}

std::string Picture::ToJpeg() const {
    return Encode("jpeg", "quality", "90");
}

// The pixbuf borrows `_pixels` without copying or freeing them, so it must not outlive this call.
// `option` and `value` are handed to the encoder as one pair, which the null after them ends.
std::string Picture::Encode(const char* format, const char* option, const char* value) const {
    const GlibObject<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(_pixels.data()),
                                                                GDK_COLORSPACE_RGB, true, 8, _width, _height,
                                                                _width * 4, nullptr, nullptr));
    const GdkPixbufSaveFunc append = [](const gchar* chunk, gsize size, GError**, gpointer bytes) -> gboolean {
        static_cast<std::string*>(bytes)->append(chunk, size);
        return true;
    };
    std::string bytes;
    GlibFailure failure;
    gdk_pixbuf_save_to_callback(pixbuf.get(), append, &bytes, format, failure.slot(), option, value, nullptr);
    failure.Check();
    return bytes;
}

// Starts from an inverted box that the first visible pixel sets right. Pixels at x 3 to 5 in row 2
// alone give {3, 2, 3, 1}.
PixelBox Picture::VisibleBox() const {
    int left = _width;
    int top = _height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest one is the lowest and needs no
                // comparison.
                bottom = y;
            }
        }
    }
    return right < 0 ? PixelBox{0, 0, 1, 1} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

// Clamping makes the rim: with a box 4 wide and a rim of 1, columns -1 to 4 read source columns 0,
// 0, 1, 2, 3, 3. `At` checks no bounds, so the caller must leave `rim` pixels free round the
// target.
void Picture::Paste(const Picture& source, const PixelBox& box, int x, int y, int rim) {
    for (int row = -rim; row < box.height + rim; ++row) {
        const int sourceY = box.y + std::clamp(row, 0, box.height - 1);
        for (int column = -rim; column < box.width + rim; ++column) {
            At(x + column, y + row) = source.At(box.x + std::clamp(column, 0, box.width - 1), sourceY);
        }
    }
}

}  // namespace calverin::content
