/*
 * Hashes a list of parts with SHA-1 into a short name.
 */
#include "content/sources/digest.h"

#include <glib.h>

#include <memory>

namespace calverin::content {

std::string Digest(const std::vector<std::string_view>& parts) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
    };
    for (const std::string_view part : parts) {
        // The length goes first, so "ab", "c" is hashed as "2:ab1:c" and "a", "bc" as "1:a2:bc".
        add(std::to_string(part.size()) + ":");
        add(part);
    }
    // SHA-1 gives 40 hexadecimal digits, of which the first 32 are kept.
    return {g_checksum_get_string(sum.get()), 32};
}

}  // namespace calverin::content
