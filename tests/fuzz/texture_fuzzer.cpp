// Any bytes, as a picture in a bundle or a page of comics, must give a texture or a `FormatException`, and a texture
// must then give its pixels, or a blank pixel after an error line, as it does when it is first drawn.
#include "base/console.h"
#include "base/exceptions.h"
#include "platform/render/texture.h"

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<Texture> texture;
    try {
        texture = Texture::FromFileBytes({data, size});
    } catch (const FormatException&) {
        return 0;
    }
    texture->ProducePixels();
    return 0;
}
