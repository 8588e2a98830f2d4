// The digests that the pack publishes of its bundles and its remote files (bundle_format.h), so that a bundle or a
// remote file from a server, or a copy kept of what servers gave, is used only when it is the very one that the pack
// was built with. The list is read from the engine's own pack, never from the assets address, which may be anyone's.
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
    /// form, and the list of an older pack publishes no remote file.
    void Read(const std::filesystem::path& pack);

    /// The digest that the pack publishes of the bundle of that name and version.
    std::optional<std::string> Find(std::string_view name, int version) const;

    /// Throws `FormatException` unless the file holds the bundle that the pack publishes under that name and version,
    /// and `FileException` when it cannot be read.
    void Check(const std::filesystem::path& file, std::string_view name, int version) const;

    /// The digest that the pack publishes of its remote file at `path` ("Remote/Video/Intro/intro_en_hd.mp4").
    std::optional<std::string> FindRemoteFile(std::string_view path) const;

    /// Throw `FormatException` unless the bytes, or the file, are those that the pack publishes as its remote file at
    /// `path`; the second throws `FileException` when the file cannot be read.
    void CheckRemoteFile(std::string_view bytes, std::string_view path) const;
    void CheckRemoteFileAt(const std::filesystem::path& file, std::string_view path) const;

    /// Says in the log, for the first address of plain HTTP that a bundle is to come from, that it is not protected.
    void NoteAddress(std::string_view url);

private:
    static void CheckDigest(const std::string& digest, std::string_view path,
                            const std::optional<std::string>& published);

    std::map<std::pair<std::string, int>, std::string> _digests;
    std::map<std::string, std::string, std::less<>> _remoteFiles;
    bool _hasToldOfPlainHttp = false;
};

/// The running engine's.
BundleDigests& PublishedBundleDigests();

}  // namespace platform
