#include "platform/render/texture.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/exceptions.h"

namespace platform {
namespace {

Ref<Texture> TextureOfFile(std::string bytes, std::string source) {
    const std::optional<PixelSize> size = Bitmap::Measure(bytes);
    if (!size) {
        throw FormatException("Not a whole PNG or JPEG picture");
    }
    return Make<Texture>(*size, [bytes = std::move(bytes), source = std::move(source)] {
        std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
        if (!pixels) {
            Console::Error(fmt::format("Cannot decode {}", source));
            return Bitmap({1, 1});
        }
        return std::move(*pixels);
    });
}

}  // namespace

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
    return TextureOfFile(std::move(bytes), "a picture");
}

Ref<Texture> Texture::Decode(const AssetFile& file) {
    return TextureOfFile(file.Read(), file.path());
}

void Texture::SetPixels(Bitmap pixels) {
    _size = pixels.size();
    _produce = [pixels = std::move(pixels)] { return pixels; };
    _recording.reset();
    Invalidate();
}

void Texture::ReadPixels(const Texture& source) {
    if (source._recording) {
        SetRecording(source._recording);
    } else {
        SetPixels(source.ProducePixels());
    }
    _size = source._size;
}

Bitmap Texture::ProducePixels() const {
    return _produce();
}

void Texture::SetRecording(std::shared_ptr<const DrawList> recording) {
    _recording = std::move(recording);
    Invalidate();
}

}  // namespace platform
