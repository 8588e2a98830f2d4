/*
 * Keeps a picture as a way to produce its pixels, not as the pixels themselves, and decodes when
 * they are asked for. A change of picture raises the revision; offered pixels and cached alpha
 * carry the revision they belong to and are ignored once it differs. A picture comes from a
 * producer, which may read a file, or from a recording of draws, and a recording takes precedence
 * wherever the two could be confused.
 */
#include "platform/render/texture.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/exceptions.h"

namespace platform {
namespace {

/// Empty unless the pixels are of the texture's size.
AlphaChannel AlphaOf(const Bitmap& pixels, PixelSize size) {
    AlphaChannel channel;
    // A failed decode yields a 1 by 1 bitmap, so on a larger texture it is caught here and gives
    // an empty channel instead of wrong values.
    if (pixels.size() != size || size.width <= 0) {
        return channel;
    }
    channel.size = size;
    channel.values.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    std::uint8_t* out = channel.values.data();
    for (int y = 0; y < size.height; ++y) {
        const Color32* row = pixels.Row(y);
        for (int x = 0; x < size.width; ++x) {
            *out++ = row[x].a;
        }
    }
    return channel;
}

void LogWarnings(std::string_view source, const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        Console::Log(LogLevel::Warning, fmt::format("{}: {}", source, warning));
    }
}

}  // namespace

// Keeps no copy of the file, which would only double what the device holds: `read` gives the bytes again whenever
// the pixels are needed.
Ref<Texture> Texture::OfFile(std::string_view bytes, std::function<std::string()> read, std::string source) {
    // Measuring gives the size without decoding, so the texture can be laid out long before its
    // pixels are needed.
    const std::optional<PixelSize> size = Bitmap::Measure(bytes);
    if (!size) {
        throw FormatException("Not a whole PNG or JPEG picture");
    }
    // The producer takes copies of the reader and the name, because both are moved into the
    // texture afterwards. A file that turns out unreadable is logged and drawn as a 1 by 1 bitmap;
    // exceptions other than FormatException pass through to the caller.
    const Ref<Texture> texture = Make<Texture>(*size, [read, source] {
        try {
            std::vector<std::string> warnings;
            std::optional<Bitmap> pixels = Bitmap::Decode(read(), &warnings);
            LogWarnings(source, warnings);
            if (pixels) {
                return std::move(*pixels);
            }
            Console::Error(fmt::format("Cannot decode {}", source));
        } catch (const FormatException& failure) {
            Console::Error(fmt::format("Cannot read {}: {}", source, failure.message()));
        }
        return Bitmap({1, 1});
    });
    texture->_readFile = std::move(read);
    texture->_source = std::move(source);
    return texture;
}

Texture::Texture(PixelSize size) : Texture(size, [] { return Bitmap({1, 1}); }) {}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(PixelSize size, std::function<Bitmap()> produce) : _size(size), _produce(std::move(produce)) {
    if (size.width <= 0 || size.height <= 0) {
        throw ArgumentOutOfRangeException("size");
    }
}

Ref<Texture> Texture::FromFileBytes(std::string bytes) {
    // Copies of the reader share this one buffer, which lives as long as any of them. It also
    // keeps the view passed to OfFile valid during the call.
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    std::function<std::string()> read = [kept] { return *kept; };
    return OfFile(*kept, std::move(read), "a picture");
}

Ref<Texture> Texture::Decode(const AssetFile& file) {
    // The bytes are a temporary that is gone once OfFile returns, so OfFile must not keep its view
    // of them.
    return OfFile(file.Read(), file.Reader(), file.path());
}

void Texture::SetPixels(Bitmap pixels) {
    // The size has to be taken before the bitmap is moved into the producer. The producer returns
    // a copy, so it can be called repeatedly.
    _size = pixels.size();
    _produce = [pixels = std::move(pixels)] { return pixels; };
    // Without these two resets, DecodingOfFile would still offer the old file, and recording() the
    // old draws.
    _readFile = nullptr;
    _recording.reset();
    Invalidate();
}

void Texture::ReadPixels(const Texture& source) {
    // A recording is shared, not carried out, so copying a rendered picture draws nothing here.
    if (source._recording) {
        SetRecording(source._recording);
    } else {
        SetPixels(source.ProducePixels());
    }
    _size = source._size;
}

Bitmap Texture::ProducePixels() const {
    // Offered pixels are moved out and serve one call; the next runs the producer again. Outdated
    // ones are dropped here too.
    const bool isOffered = _offered && _offeredRevision == _revision;
    Bitmap pixels = isOffered ? std::move(*_offered) : _produce();
    _offered.reset();
    // The alpha is taken while the pixels are at hand, and once per revision. Under a recording
    // the producer does not hold the picture, so its alpha would be wrong.
    if (_keepsAlpha && !_recording && !(_alpha && _alphaRevision == _revision)) {
        _alpha = AlphaOf(pixels, _size);
        _alphaRevision = _revision;
    }
    return pixels;
}

std::function<std::optional<Bitmap>(std::vector<std::string>&)> Texture::DecodingOfFile() const {
    if (!_readFile || _recording) {
        return nullptr;
    }
    // The file is read here, on the calling thread, and the result owns the bytes. It holds no
    // pointer to the texture, which may change or go away meanwhile.
    return [bytes = _readFile()](std::vector<std::string>& warnings) { return Bitmap::Decode(bytes, &warnings); };
}

void Texture::LogDecodingWarnings(const std::vector<std::string>& warnings) const {
    LogWarnings(_source, warnings);
}

bool Texture::OfferPixels(Bitmap pixels, unsigned revision) {
    // If decoding began at revision 3 and SetPixels has since made it 4, the late result is
    // refused. The size check keeps out bitmaps that do not fit the texture.
    if (revision != _revision || pixels.size() != _size) {
        return false;
    }
    _offered = std::move(pixels);
    _offeredRevision = revision;
    return true;
}

// Offered pixels are looked at but left for ProducePixels to take; otherwise the producer runs in
// full for the alpha alone. Empty results are cached as well, so a broken file is not decoded
// again until the revision changes. The reference points into this cache, which a later call
// overwrites after a change.
const AlphaChannel& Texture::alpha() const {
    if (!_alpha || _alphaRevision != _revision) {
        if (_recording) {
            _alpha = AlphaChannel();
        } else if (_offered && _offeredRevision == _revision) {
            _alpha = AlphaOf(*_offered, _size);
        } else {
            _alpha = AlphaOf(_produce(), _size);
        }
        _alphaRevision = _revision;
    }
    return *_alpha;
}

// The old producer stays in place, which is why the alpha code tests for a recording before using
// it.
void Texture::SetRecording(std::shared_ptr<const DrawList> recording) {
    _recording = std::move(recording);
    _readFile = nullptr;
    Invalidate();
}

}  // namespace platform
