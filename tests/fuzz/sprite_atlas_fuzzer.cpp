// Any bytes, as the JSON of a sprite atlas, must give an atlas or fail to load with an error line. Its pages are
// pictures of 2048 x 2048 pixels; each of its sprites must then be laid out as a simple, sliced and tiled picture.

#include "base/console.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_source.h"
#include "platform/render/geometry.h"
#include "platform/render/sprite.h"

using namespace platform;

namespace {

constexpr std::string_view kAtlasPath = "Fuzz.atlas";

/// The head of a PNG file of 2048 x 2048 pixels: all that a texture reads before it is drawn.
std::string PageBytes() {
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x08\0\0\0\x08\0\x08\x06\0\0\0", 29);
    return bytes.append(4, '\0').append("\0\0\0\0IEND", 8);
}

/// Holds the atlas, and a page under any other path.
class AtlasAndPages final : public AssetSource {
public:
    explicit AtlasAndPages(std::string atlas) : _atlas(std::move(atlas)) {}

    const BundleIndex& index() const override { return _index; }
    bool Stores(std::string_view) const override { return true; }
    std::string Read(std::string_view path) const override { return path == kAtlasPath ? _atlas : PageBytes(); }

private:
    BundleIndex _index;
    std::string _atlas;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    AssetLibrary library;
    library.Hold(Make<AtlasAndPages>(std::string(data, size)));
    const Ref<SpriteAtlas> atlas = library.Load<SpriteAtlas>(kAtlasPath);
    if (!atlas) {
        return 0;
    }
    Geometry geometry;
    for (const auto& [name, sprite] : atlas->sprites()) {
        for (const SpriteDrawMode mode : {SpriteDrawMode::Simple, SpriteDrawMode::Sliced, SpriteDrawMode::Tiled}) {
            geometry.AddSprite(*sprite, {-3, -2, 6, 4}, mode, 0.01f);
        }
        geometry.Clear();
    }
    return 0;
}
