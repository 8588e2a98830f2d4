// Pictures to draw with. A texture holds no graphics resources: the device decodes and uploads it when it is first
// drawn, so a game that draws nothing pays only for the size.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/bitmap.h"

namespace platform {

class DrawList;

/// How much each pixel of a picture is drawn, rows from the top as in a `Bitmap`.
struct AlphaChannel {
    PixelSize size;
    std::vector<std::uint8_t> values;

    bool empty() const { return values.empty(); }
    /// Within the size.
    std::uint8_t At(int x, int y) const {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)];
    }
};

/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public Asset {
public:
    /// Transparent until something is put in it.
    explicit Texture(PixelSize size);
    explicit Texture(Bitmap pixels);
    /// `produce` is called whenever the pixels are needed, which may be never.
    Texture(PixelSize size, std::function<Bitmap()> produce);

    /// From the bytes of a PNG or JPEG file. Throws FormatException when they are neither.
    static Ref<Texture> FromFileBytes(std::string bytes);
    /// As `FromFileBytes`, but the file is not kept: it is read again from its source whenever the pixels are needed.
    static Ref<Texture> Decode(const AssetFile& file);

    PixelSize size() const { return _size; }
    /// Where the picture's file comes from, as the log names it; empty for one that no file gives.
    const std::string& source() const { return _source; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }

    /// Replaces the picture, and its size with it.
    void SetPixels(Bitmap pixels);
    /// Declares that the producer now gives another picture: a new glyph, the next video frame.
    void Invalidate() { ++_revision; }
    /// Takes over the picture that `source` holds now.
    void ReadPixels(const Texture& source);

    /// Changes whenever the picture does.
    unsigned revision() const { return _revision; }
    /// The draws that make up the picture, when a camera rendered it; otherwise see `ProducePixels`.
    const DrawList* recording() const { return _recording.get(); }
    /// Once `KeepAlpha` has been called, also keeps the alpha of the pixels produced. Pixels offered for the picture as
    /// it is now are taken rather than produced again.
    Bitmap ProducePixels() const;
    /// What decodes the picture as it is now, its file read at once: it touches nothing else, so that it may run on
    /// another thread, and gives nothing where the file cannot be decoded. Empty for a picture that no file gives.
    /// Throws when the file is damaged. What the reader has to say of the file goes to `warnings`, for
    /// `LogDecodingWarnings` to tell on the main thread.
    std::function<std::optional<Bitmap>(std::vector<std::string>& warnings)> DecodingOfFile() const;
    /// Writes to the game's log what the reader said of the picture's file.
    void LogDecodingWarnings(const std::vector<std::string>& warnings) const;
    /// Pixels decoded ahead of time for the picture of that revision, kept until `ProducePixels` takes them, the
    /// picture changes or they are dropped. False, and nothing kept, when the picture has changed since.
    bool OfferPixels(Bitmap pixels, unsigned revision);
    void DropOfferedPixels() { _offered.reset(); }
    /// From now on, the alpha of the picture is kept whenever its pixels are produced, as the device does to upload it:
    /// `alpha` then costs no decode of its own.
    void KeepAlpha() const { _keepsAlpha = true; }
    /// The alpha of the picture as it is now: the one kept, or else read at once, and kept until the picture changes,
    /// so that every sprite on the texture and every reader share one read. Empty when the picture gives no pixels of
    /// the texture's size, as a recording or a file that cannot be decoded.
    const AlphaChannel& alpha() const;

protected:
    void SetRecording(std::shared_ptr<const DrawList> recording);

private:
    /// Decodes the file that `read` gives whenever the pixels are needed, and keeps no copy of it.
    static Ref<Texture> OfFile(std::string_view bytes, std::function<std::string()> read, std::string source);

    PixelSize _size;
    std::function<Bitmap()> _produce;
    /// Set while the picture is the file's.
    std::function<std::string()> _readFile;
    /// Where the file comes from, as the log names it.
    std::string _source;
    mutable std::optional<Bitmap> _offered;
    unsigned _offeredRevision = 0;
    std::shared_ptr<const DrawList> _recording;
    unsigned _revision = 0;
    mutable bool _keepsAlpha = false;
    mutable std::optional<AlphaChannel> _alpha;
    mutable unsigned _alphaRevision = 0;
};

/// A texture that a camera renders into. The render is recorded at once and carried out when the texture is first
/// drawn, so it costs a headless game no drawing and still shows in its pictures.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(PixelSize size) : Texture(size) {}

    using Texture::SetRecording;
};

}  // namespace platform
