// Any bytes, as a bundle that was downloaded or found in the cache, must open or be refused with a `FormatException` or
// an `IoException`. An open bundle must then be read through or refused the same way, its manifest read or refused,
// and each name in its index, aliases followed, must load or be missing.
#include <unistd.h>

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

Ref<AssetBundle> TryOpen(const char* data, std::size_t size) {
    std::ofstream(gFile, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
    try {
        return Make<AssetBundle>(gFile);
    } catch (const FormatException&) {
    } catch (const IoException&) {
    }
    return nullptr;
}

template <class Read>
void TryRead(Read read) {
    try {
        read();
    } catch (const FormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(false);
    gFile = std::filesystem::temp_directory_path() / ("bundle_fuzzer." + std::to_string(getpid()));
    std::atexit(RemoveFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Ref<AssetBundle> bundle = TryOpen(data, size);
    if (!bundle) {
        return 0;
    }
    TryRead([&] { bundle->Verify(); });
    if (bundle->Stores(kManifestEntry)) {
        TryRead([&] { ManifestFromJson(bundle->Read(kManifestEntry)); });
    }
    AssetLibrary library;
    library.Hold(bundle);
    for (const auto& [alias, target] : bundle->index().aliases) {
        library.Load<TextAsset>(alias);
        library.Contains(target);
    }
    for (const std::string& scene : bundle->index().scenes) {
        library.FindScene(scene);
        library.Load<TextAsset>(scene);
    }
    return 0;
}
