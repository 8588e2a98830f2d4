#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::uint32_t kLargestPictureSide = 16384;
/// Four times the largest sheet of the pack. A damaged header could otherwise ask for gigabytes, which a megabyte of
/// compressed nothing then fills.
constexpr std::uint64_t kLargestPictureArea = 4096 * 4096;

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t count) {
    return static_cast<std::uint32_t>(ReadBigEndian(bytes.substr(offset, count)));
}

std::optional<PixelSize> PlausibleSize(std::uint32_t width, std::uint32_t height) {
    if (std::max(width, height) > kLargestPictureSide) {
        return std::nullopt;
    }
    const PixelSize size{static_cast<int>(width), static_cast<int>(height)};
    return Bitmap::IsPlausible(size) ? std::optional(size) : std::nullopt;
}

std::optional<PixelSize> MeasurePng(std::string_view bytes) {
    // A file that was cut short is refused at loading, while the caller can still fetch it again.
    if (bytes.size() < 24 || bytes.rfind("IEND") == std::string_view::npos) {
        return std::nullopt;
    }
    return PlausibleSize(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
}

std::optional<PixelSize> MeasureJpeg(std::string_view bytes) {
    constexpr std::uint32_t kBaselineFrame = 0xFFC0;
    constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
    for (std::size_t segment = 2; segment + 9 <= bytes.size(); segment += 2 + NumberAt(bytes, segment + 2, 2)) {
        const std::uint32_t marker = NumberAt(bytes, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return PlausibleSize(NumberAt(bytes, segment + 7, 2), NumberAt(bytes, segment + 5, 2));
        }
    }
    return std::nullopt;
}

/// What the PNG reader works through: its bytes, and where its complaints go instead of the standard error stream.
struct PngReading {
    std::string_view bytes;
    std::size_t offset = 0;
    std::vector<std::string>* warnings = nullptr;
    std::optional<Bitmap> bitmap;
    std::vector<png_bytep> rows;
    /// Whether every row was read: what damage follows the pixels then only gets told.
    bool isWhole = false;

    void Tell(const char* message) const {
        if (warnings) {
            warnings->emplace_back(message);
        }
    }
};

PngReading& ReadingOf(png_structp png) {
    return *static_cast<PngReading*>(png_get_error_ptr(png));
}

void ReadPngBytes(png_structp png, png_bytep data, png_size_t length) {
    PngReading& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (length > reading.bytes.size() - reading.offset) {
        png_error(png, "Read past the end of the file");
    }
    std::memcpy(data, reading.bytes.data() + reading.offset, length);
    reading.offset += length;
}

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    ReadingOf(png).Tell(message);
    png_longjmp(png, 1);
}

void WarnPng(png_structp png, png_const_charp message) {
    ReadingOf(png).Tell(message);
}

/// Reads the whole picture into `reading.bitmap` as straight RGBA, whatever the file's colour type and depth. A
/// failure jumps out of here: whatever must be freed then lives in `reading`.
void ReadPngPixels(png_structp png, png_infop info, PngReading& reading) {
    png_set_read_fn(png, &reading, &ReadPngBytes);
    png_read_info(png, info);
    // Palettes, grey of under 8 bits and a transparent colour all become channels of 8 bits with an alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::optional<PixelSize> size =
        PlausibleSize(png_get_image_width(png, info), png_get_image_height(png, info));
    if (!size || png_get_rowbytes(png, info) != static_cast<std::size_t>(size->width) * sizeof(Color32)) {
        png_error(png, "Not a picture of a size or layout that can be drawn");
    }
    reading.bitmap.emplace(*size);
    for (int y = 0; y < size->height; ++y) {
        reading.rows.push_back(reinterpret_cast<png_bytep>(reading.bitmap->Row(y)));
    }
    png_read_image(png, reading.rows.data());
    reading.isWhole = true;
    png_read_end(png, nullptr);
}

std::optional<Bitmap> DecodePng(std::string_view bytes, std::vector<std::string>* warnings) {
    PngReading reading{.bytes = bytes, .warnings = warnings};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, &FailPng, &WarnPng);
    if (!png) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    // Every object that lives across the jump is reached through `reading`, whose address never changes.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return reading.isWhole ? std::move(reading.bitmap) : std::nullopt;
    }
    ReadPngPixels(png, info, reading);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(reading.bitmap);
}

/// A stream that only appends to `bytes`.
SDL_RWops AppendingStream(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

Color32 Color32::From(const Color& color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Bitmap::Bitmap(PixelSize size, Color32 fill) : _size(size) {
    if (size.width < 0 || size.height < 0) {
        throw ArgumentOutOfRangeException("size");
    }
    _pixels.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::vector<std::string>* warnings) {
    if (!Measure(bytes)) {
        return std::nullopt;
    }
    if (bytes.starts_with(kPngSignature)) {
        return DecodePng(bytes, warnings);
    }
    // Only the reader of the format that the header names: the library would try its others, which leak, on a JPEG
    // that its own reader refuses.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::copy_n(reinterpret_cast<const Color32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch),
                    surface->w, bitmap.Row(y));
    }
    return bitmap;
}

std::optional<PixelSize> Bitmap::Measure(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return MeasurePng(bytes);
    }
    return bytes.starts_with("\xFF\xD8") ? MeasureJpeg(bytes) : std::nullopt;
}

bool Bitmap::IsPlausible(PixelSize size) {
    const auto side = [](int length) {
        return length > 0 && static_cast<std::uint32_t>(length) <= kLargestPictureSide;
    };
    return side(size.width) && side(size.height) &&
           std::uint64_t(size.width) * std::uint64_t(size.height) <= kLargestPictureArea;
}

std::string Bitmap::EncodePng() const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Row(0)), width(), height(), 32,
                                                                width() * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = AppendingStream(bytes);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw InvalidOperationException(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    }
    return bytes;
}

Color32 Bitmap::At(int x, int y) const {
    if (x < 0 || x >= width() || y < 0 || y >= height()) {
        throw ArgumentOutOfRangeException(x < 0 || x >= width() ? "x" : "y");
    }
    return Row(y)[x];
}

}  // namespace platform
