// The digests that the pack publishes of its bundles (bundle_format.h), so that a bundle from a server, or from the
// cache of what servers gave, is used only when it is the very one that the pack was built with. The list is read from
// the engine's own pack, never from the assets address, which may be anyone's.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class BundleDigests {
public:
    /// Trusts the list of the pack in `pack`.
    explicit BundleDigests(const std::filesystem::path& pack) { Read(pack); }

    /// Trusts the list of the pack in `pack` instead. A pack without one publishes nothing, nor does a line of another
    /// form.
    void Read(const std::filesystem::path& pack);

    /// The digest that the pack publishes of the bundle of that name and version.
    std::optional<std::string> Find(std::string_view name, int version) const;

    /// Throws `FormatException` unless the file holds the bundle that the pack publishes under that name and version,
    /// and `FileException` when it cannot be read.
    void Check(const std::filesystem::path& file, std::string_view name, int version) const;

    /// Says in the log, for the first address of plain HTTP that a bundle is to come from, that it is not protected.
    void NoteAddress(std::string_view url);

private:
    std::map<std::pair<std::string, int>, std::string> _digests;
    bool _hasToldOfPlainHttp = false;
};

/// The running engine's.
BundleDigests& PublishedBundleDigests();

}  // namespace platform
