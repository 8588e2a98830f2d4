/*
 * Reads the pack's list of digests and sizes into maps, and checks bundles and remote files
 * against them. Read sorts each line by its form, then by whether its path is a bundle's place or
 * a remote file, and leaves out what fits neither. The checks look up the published digest first,
 * hash the content and throw FormatException on a missing or different digest. Sizes are merely
 * handed out and play no part in the checks. Copies registered by AddCopy are kept apart from the
 * list and outlast a new Read.
 */
#include "platform/assets/bundle_digests.h"

#include <cerrno>
#include <charconv>
#include <set>

#include "base/console.h"
#include "base/exceptions.h"
#include "base/files.h"
#include "base/format.h"
#include "base/sha256.h"
#include "base/text.h"
#include "platform/assets/bundle_format.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"

namespace platform {
namespace {

/// Far more than a pack of a few hundred bundles needs.
constexpr std::uintmax_t kMaxListBytes = 4 << 20;
// A SHA-256 has 32 bytes, each written as two hexadecimal digits.
constexpr std::size_t kDigestLength = 64;

bool IsDigest(std::string_view text) {
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The size and the path of a line such as "# 14888681 bytes  Bundles/62/Android/assets".
std::optional<std::pair<std::uint64_t, std::string_view>> ReadSizeLine(std::string_view line) {
    constexpr std::string_view kUnit = " bytes  ";
    if (!line.starts_with(kBundleSizeMark)) {
        return std::nullopt;
    }
    line.remove_prefix(kBundleSizeMark.size());
    const std::size_t unit = line.find(kUnit);
    const std::string_view digits = line.substr(0, unit);
    std::uint64_t size = 0;
    // The digits are checked one by one because from_chars stops quietly at the first other
    // character and would take "12x" for 12. A number too large for 64 bits ends in an error code
    // and is refused too.
    if (unit == std::string_view::npos || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string_view::npos ||
        std::from_chars(digits.data(), digits.data() + digits.size(), size).ec != std::errc()) {
        return std::nullopt;
    }
    // In the example above, the unit is found at 8 once the mark is gone, and is 8 characters
    // long, so the path starts at 16.
    return std::pair{size, line.substr(unit + kUnit.size())};
}

}  // namespace

void BundleDigests::Read(const std::filesystem::path& pack) {
    // Everything is cleared before the file is opened, so a failed read leaves nothing published
    // instead of the digests of the former pack.
    _digests.clear();
    _remoteFiles.clear();
    _bundleSizes.clear();
    _remoteFileSizes.clear();
    std::optional<std::string> text;
    try {
        text = ReadPlainFile(pack / kBundleDigestsName, kMaxListBytes);
    } catch (const IoException& failure) {
        Console::Warning(Concat("No bundle from a server can be used, since the list of their digests is unreadable: ",
                                failure.what()));
    }
    const std::string list = text.value_or("");
    // A place that the list gives two digests is trusted by neither, nor one that it gives two sizes.
    std::set<std::string, std::less<>> twice;
    // A repeated line with the same digest does no harm. With a different one the entry is erased
    // and its path remembered; otherwise, for digests A, B, A, the third line would find the place
    // free and publish A again.
    const auto publish = [&twice](auto& digests, auto place, auto digest, std::string_view path) {
        if (twice.contains(path)) {
            return;
        }
        if (const auto [found, isNew] = digests.try_emplace(std::move(place), digest);
            !isNew && found->second != digest) {
            digests.erase(found);
            twice.emplace(path);
            Console::Warning(Concat("The list of bundle digests gives ", EscapeControls(path),
                                    " two digests: neither is trusted, and no copy from a server is used"));
        }
    };
    std::set<std::string, std::less<>> twiceSized;
    // Works like publish but gives no warning, since a conflict of sizes leaves the digest of that
    // path in force.
    const auto publishSize = [&twiceSized](auto& sizes, auto place, std::uint64_t size, std::string_view path) {
        if (twiceSized.contains(path)) {
            return;
        }
        if (const auto [found, isNew] = sizes.try_emplace(std::move(place), size); !isNew && found->second != size) {
            sizes.erase(found);
            twiceSized.emplace(path);
        }
    };
    for (std::string_view line : Split(list, '\n', SplitMode::SkipEmpty)) {
        // As `sha256sum --check` reads a list that has been through an editor of another system.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Size lines are tried first and never reach the digest test. One that is malformed falls
        // through to it and is dropped there, as "#" is no hexadecimal digit.
        if (const auto sized = ReadSizeLine(line)) {
            const auto [size, path] = *sized;
            if (auto bundle = BundleOfPackPath(path)) {
                publishSize(_bundleSizes, std::move(*bundle), size, path);
            } else if (IsRemoteFilePath(path)) {
                publishSize(_remoteFileSizes, std::string(path), size, path);
            }
            continue;
        }
        // Upper-case digests are accepted by lowering them here, since the computed ones are
        // compared as exact text. IsDigest must be tested before the separator: it refuses lines
        // under 64 characters, on which the second substr could throw.
        const std::string digest = ToLower(line.substr(0, kDigestLength));
        if (!IsDigest(digest) || line.substr(kDigestLength, 2) != "  ") {
            continue;
        }
        const std::string_view path = line.substr(kDigestLength + 2);
        if (auto bundle = BundleOfPackPath(path)) {
            publish(_digests, std::move(*bundle), digest, path);
        } else if (IsRemoteFilePath(path)) {
            publish(_remoteFiles, std::string(path), digest, path);
        }
    }
}

std::optional<std::string> BundleDigests::Find(const PackBundle& bundle) const {
    const auto found = _digests.find(bundle);
    return found == _digests.end() ? std::nullopt : std::optional(found->second);
}

void BundleDigests::Check(const ReadableFile& file, const PackBundle& bundle) const {
    const std::optional<std::string> published = Find(bundle);
    if (!published) {
        throw FormatException(Concat("The pack publishes no digest of the bundle \"", bundle.name, "\" of version ",
                                     bundle.version, " for ", bundle.platform, " to check it by"));
    }
    // No result here means that the file went past the limit, which is reported apart from a
    // digest that differs.
    const std::optional<std::string> digest = Sha256::HexOfFile(file, kMaxBundleBytes);
    if (!digest) {
        throw FormatException(
            Concat("The bundle \"", bundle.name, "\" is larger than any bundle: ", file.size(), " bytes"));
    }
    if (*digest != *published) {
        throw FormatException(Concat("The bundle \"", bundle.name,
                                     "\" is not the one that the pack publishes: its SHA-256 is ", *digest, ", not ",
                                     *published));
    }
    if (_onBundleChecked) {
        _onBundleChecked(file.path());
    }
}

std::optional<std::uint64_t> BundleDigests::FindSize(const PackBundle& bundle) const {
    const auto found = _bundleSizes.find(bundle);
    return found == _bundleSizes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint64_t> BundleDigests::FindRemoteFileSize(std::string_view path) const {
    const auto found = _remoteFileSizes.find(path);
    return found == _remoteFileSizes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> BundleDigests::FindRemoteFile(std::string_view path) const {
    const auto found = _remoteFiles.find(path);
    return found == _remoteFiles.end() ? std::nullopt : std::optional(found->second);
}

void BundleDigests::CheckRemoteFile(std::string_view bytes, std::string_view path) const {
    const std::optional<std::string> published = FindRemoteFile(path);
    // The bytes are hashed only when there is a digest to compare with. CheckDigest throws for a
    // missing one before it looks at its first argument.
    CheckDigest(published ? Sha256::HexOf(bytes) : "", path, published);
}

void BundleDigests::CheckRemoteFileAt(const std::filesystem::path& file, std::string_view path) const {
    const std::optional<std::string> published = FindRemoteFile(path);
    if (!published) {
        // This call always throws, as nothing is published, so the code below runs only with a
        // digest at hand and no file is read in vain.
        CheckDigest("", path, published);
    }
    // No file of the pack's is larger than any download, and one that grows past it while it is read is read no
    // further.
    std::error_code unknown;
    // An oversized file is refused before any of it is read. When the size cannot be told, the
    // check is passed over and the read below, which has the same limit, decides.
    if (const std::uintmax_t size = std::filesystem::file_size(file, unknown);
        !unknown && size > WebRequest::kMaxBytes) {
        throw FormatException(Concat("The remote file \"", path, "\" is larger than any download: ", size, " bytes"));
    }
    Sha256 sum;
    // The file goes into the sum block by block, so it need not fit in memory at once. A false
    // result is reported as a file that does not exist.
    if (!ReadPlainFileInBlocks(file, WebRequest::kMaxBytes, [&sum](std::string_view block) { sum.Update(block); })) {
        throw FileError("read", file, ENOENT);
    }
    CheckDigest(Sha256::Hex(sum.Finish()), path, published);
}

void BundleDigests::CheckDigest(const std::string& digest, std::string_view path,
                                const std::optional<std::string>& published) {
    if (!published) {
        throw FormatException(Concat("The pack publishes no digest of its remote file \"", path, "\" to check it by"));
    }
    if (digest != *published) {
        throw FormatException(Concat("The remote file \"", path,
                                     "\" is not the one that the pack publishes: its SHA-256 is ", digest, ", not ",
                                     *published));
    }
}

void BundleDigests::AddCopy(const std::filesystem::path& file, std::string path) {
    // FindCopy must build its key in the same way. The path is made absolute and tidied as text,
    // so "a/../b" and "b" meet in one entry, but links are not resolved. Adding the same file
    // again replaces its former path.
    _copies.insert_or_assign(std::filesystem::absolute(file).lexically_normal(), std::move(path));
}

std::optional<std::string> BundleDigests::FindCopy(const std::filesystem::path& file) const {
    const auto found = _copies.find(std::filesystem::absolute(file).lexically_normal());
    return found == _copies.end() ? std::nullopt : std::optional(found->second);
}

void BundleDigests::NoteAddress(std::string_view url) {
    // The flag is exchanged only after the scheme has matched, so an address of another scheme
    // does not use up the single warning.
    if (UrlScheme(url) == "http" && !std::exchange(_hasToldOfPlainHttp, true)) {
        const std::string shown = ShownUrl(url);
        // The search starts past the two slashes that follow the scheme, so it finds the slash
        // that ends the server's part. The warning shows the text up to and including that slash,
        // or all of it when there is none.
        const std::size_t path = shown.find('/', shown.find("//") + 2);
        const std::string_view server = std::string_view(shown).substr(0, path == std::string::npos ? path : path + 1);
        Console::Warning(Concat("Bundles come over plain HTTP from ", server,
                                ", which carries no protection: each is used only if it matches the digest that the "
                                "pack publishes"));
    }
}

BundleDigests& PublishedBundleDigests() {
    return Engine::Current().Get<BundleDigests>();
}

}  // namespace platform
