// Any bytes, as a bundle that was downloaded or found in the cache, must open or be refused with a `FormatException` or
// an `IoException`. An open bundle must then be read through or refused the same way, its manifest read or refused,
// and each name in its index, aliases followed, must load or be missing. Bytes that are no zip file are read as the
// text of an index or a manifest, and such an index is held as a variant bundle is: an index alone.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/console.h"
#include "base/exceptions.h"
#include "platform/assets/asset_bundle.h"

using namespace platform;

namespace {

std::filesystem::path gFile;

void RemoveFile() {
    std::error_code ignored;
    std::filesystem::remove(gFile, ignored);
}

/// Stores each file that an alias leads to and that is no alias itself; its bytes are its path.
class IndexOnly final : public AssetSource {
public:
    explicit IndexOnly(BundleIndex index) : _index(std::move(index)) {}

    const BundleIndex& index() const override { return _index; }
    bool Stores(std::string_view path) const override {
        const auto leadsThere = [path](const auto& alias) {
            return std::string_view(alias.second).substr(0, alias.second.find('#')) == path;
        };
        return !_index.aliases.contains(path) && std::any_of(_index.aliases.begin(), _index.aliases.end(), leadsThere);
    }
    std::string Read(std::string_view path) const override { return std::string(path); }

private:
    BundleIndex _index;
};

template <class Read>
void TryRead(Read read) {
    try {
        read();
    } catch (const FormatException&) {
    }
}

void LoadEveryName(const Ref<AssetSource>& source) {
    AssetLibrary library;
    library.Hold(source);
    for (const auto& [alias, target] : source->index().aliases) {
        library.Load<TextAsset>(alias);
        library.Load<TextAsset>(target);
    }
    for (const std::string& scene : source->index().scenes) {
        library.FindScene(scene);
        library.Load<TextAsset>(scene);
    }
}

void ReadAsText(std::string_view text) {
    TryRead([&] { LoadEveryName(Make<IndexOnly>(BundleIndex::FromJson(text))); });
    TryRead([&] { ManifestFromJson(text); });
}

Ref<AssetBundle> TryOpen(const char* data, std::size_t size) {
    std::ofstream(gFile, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
    try {
        return Make<AssetBundle>(gFile);
    } catch (const FormatException&) {
    } catch (const IoException&) {
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    gFile = std::filesystem::temp_directory_path() / ("bundle_fuzzer." + std::to_string(getpid()));
    std::atexit(RemoveFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (!std::string_view(data, size).starts_with("PK")) {
        ReadAsText({data, size});
        return 0;
    }
    const Ref<AssetBundle> bundle = TryOpen(data, size);
    if (!bundle) {
        return 0;
    }
    TryRead([&] { bundle->Verify(); });
    if (bundle->Stores(kManifestEntry)) {
        TryRead([&] { ManifestFromJson(bundle->Read(kManifestEntry)); });
    }
    LoadEveryName(bundle);
    return 0;
}
