// The digests that the pack publishes of its bundles and its remote files (bundle_format.h), so that a bundle or a
// remote file from a server, or a copy kept of what servers gave, is used only when it is the very one that the pack
// was built with. The list is read from the engine's own pack, never from the assets address, which may be anyone's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "platform/assets/bundle_format.h"

namespace platform {

class BundleDigests {
public:
    /// Trusts the list of the pack in `pack`.
    explicit BundleDigests(const std::filesystem::path& pack) { Read(pack); }

    /// Trusts the list of the pack in `pack` instead. A pack without one publishes nothing, nor does a line of another
    /// form, and the list of an older pack publishes no remote file.
    void Read(const std::filesystem::path& pack);

    /// The digest that the pack publishes of the bundle at that place.
    std::optional<std::string> Find(const PackBundle& bundle) const;

    /// Throws `FormatException` unless the opened file holds the bundle that the pack publishes at that place, and
    /// `FileException` when it cannot be read. What is read of it afterwards is what was checked.
    void Check(const ReadableFile& file, const PackBundle& bundle) const;
    /// Called with the path of each bundle that has passed `Check`, before anything else is read of it: a test puts
    /// another file there.
    void setOnBundleChecked(std::function<void(const std::filesystem::path&)> onChecked) {
        _onBundleChecked = std::move(onChecked);
    }

    /// The size that the pack gives of the bundle at that place, or of its remote file at `path`: none in the list of
    /// an older pack.
    std::optional<std::uint64_t> FindSize(const PackBundle& bundle) const;
    std::optional<std::uint64_t> FindRemoteFileSize(std::string_view path) const;

    /// The digest that the pack publishes of its remote file at `path` ("Remote/Video/Intro/intro_en_hd.mp4").
    std::optional<std::string> FindRemoteFile(std::string_view path) const;

    /// Throw `FormatException` unless the bytes, or the file, are those that the pack publishes as its remote file at
    /// `path`; the second throws `FileException` when the file cannot be read.
    void CheckRemoteFile(std::string_view bytes, std::string_view path) const;
    void CheckRemoteFileAt(const std::filesystem::path& file, std::string_view path) const;

    /// From now on, what is read of `file` through an address is checked as the pack's remote file at `path`: the file
    /// is a copy of it, which was checked when it was kept and which anyone may have replaced since.
    void AddCopy(const std::filesystem::path& file, std::string path);
    /// The remote file of the pack that `file` is a copy of, if it is one.
    std::optional<std::string> FindCopy(const std::filesystem::path& file) const;

    /// Says in the log, for the first address of plain HTTP that a bundle is to come from, that it is not protected.
    void NoteAddress(std::string_view url);

private:
    static void CheckDigest(const std::string& digest, std::string_view path,
                            const std::optional<std::string>& published);

    std::map<PackBundle, std::string> _digests;
    std::function<void(const std::filesystem::path&)> _onBundleChecked;
    std::map<std::string, std::string, std::less<>> _remoteFiles;
    std::map<PackBundle, std::uint64_t> _bundleSizes;
    std::map<std::string, std::uint64_t, std::less<>> _remoteFileSizes;
    std::map<std::filesystem::path, std::string> _copies;
    bool _hasToldOfPlainHttp = false;
};

/// The running engine's.
BundleDigests& PublishedBundleDigests();

}  // namespace platform
