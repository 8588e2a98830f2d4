/*
 * Registers the bytes of a font installed on the machine under the engine's default font path.
 */
#include "harness/test_fonts.h"

#include "base/files.h"
#include "platform/text/font.h"

namespace platform {

std::string DefaultFontFile() {
    return ReadFile("/usr/share/fonts/truetype/paratype/PTS75F.ttf");
}

void AddDefaultFont() {
    Assets().AddFile(std::string(Font::kDefaultPath), DefaultFontFile());
}

}  // namespace platform
