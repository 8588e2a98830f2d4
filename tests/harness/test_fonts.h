// The default font, for tests that run without the content pack.
#pragma once

#include <string>

namespace platform {

/// The bytes of the default font.
std::string DefaultFontFile();
/// Lets the running engine's labels load it.
void AddDefaultFont();

}  // namespace platform
