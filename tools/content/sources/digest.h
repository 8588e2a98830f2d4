// Names for contents: equal inputs give equal digests, on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calverin::content {

/// 32 hexadecimal digits. Where one part ends and the next begins counts too.
std::string Digest(const std::vector<std::string_view>& parts);

}  // namespace calverin::content
