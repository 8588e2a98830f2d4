#include "platform/assets/asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "base/console.h"
#include "base/exceptions.h"
#include "platform/assets/asset_source.h"

namespace platform {
namespace {

/// No pack needs so many, so a longer chain is a circle.
constexpr int kMaxAliasSteps = 8;

class MemoryFiles final : public AssetSource {
public:
    void Add(std::string path, std::string bytes) {
        if (path.ends_with(".scene") && !Stores(path)) {
            _index.scenes.push_back(path);
        }
        _files.insert_or_assign(std::move(path), std::move(bytes));
    }

    const BundleIndex& index() const override { return _index; }
    bool Stores(std::string_view path) const override { return _files.contains(path); }
    std::string Read(std::string_view path) const override { return _files.find(path)->second; }

private:
    BundleIndex _index;
    std::map<std::string, std::string, std::less<>> _files;
};

struct AssetAddress {
    static AssetAddress Parse(std::string_view text) {
        const std::size_t mark = text.find('#');
        const std::string_view part = mark == std::string_view::npos ? "" : text.substr(mark + 1);
        return {std::string(text.substr(0, mark)), std::string(part)};
    }

    std::string ToString() const { return part.empty() ? file : file + '#' + part; }

    std::string file;
    std::string part;
};

/// A decoding that failed before, of the same file in the same source: said once, and not tried again until the
/// library's contents change.
class RepeatedFailure final : public InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

std::string FileStem(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::optional<AssetAddress> FollowAlias(const AssetSource& source, const AssetAddress& address) {
    const auto& aliases = source.index().aliases;
    if (const auto whole = aliases.find(address.ToString()); whole != aliases.end()) {
        return AssetAddress::Parse(whole->second);
    }
    if (const auto file = aliases.find(address.file); file != aliases.end()) {
        return AssetAddress{AssetAddress::Parse(file->second).file, address.part};
    }
    return std::nullopt;
}

}  // namespace

struct AssetLibrary::State {
    struct Location {
        Ref<AssetSource> source;
        AssetAddress address;
    };
    struct Slot {
        Weak<Asset> asset;
        Ref<Asset> kept;
        bool isDecoding = false;
        /// Why the file could not be decoded from `failedSource`; empty when it has not failed.
        std::string failure;
        Weak<AssetSource> failedSource;
    };

    std::vector<Ref<AssetSource>> Sources() const;
    std::optional<Location> Locate(std::string_view path) const;
    Ref<Asset> Fetch(AssetLibrary& library, std::string_view path, const Kind& kind);
    /// What failed may load now that another file, which it names, is there.
    void ForgetFailures();

    Ref<MemoryFiles> memory = Make<MemoryFiles>();
    std::vector<Ref<AssetSource>> held{memory};
    std::vector<Weak<AssetSource>> released;
    std::map<std::pair<std::string, std::type_index>, Slot> slots;
};

std::vector<Ref<AssetSource>> AssetLibrary::State::Sources() const {
    std::vector<Ref<AssetSource>> sources = held;
    for (const auto& weak : released) {
        if (Ref<AssetSource> source = weak.Lock()) {
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

auto AssetLibrary::State::Locate(std::string_view path) const -> std::optional<Location> {
    const std::vector<Ref<AssetSource>> sources = Sources();
    std::optional<AssetAddress> next = AssetAddress::Parse(path);
    for (int step = 0; next && step <= kMaxAliasSteps; ++step) {
        const AssetAddress address = *std::exchange(next, std::nullopt);
        for (auto source = sources.begin(); source != sources.end() && !next; ++source) {
            next = FollowAlias(**source, address);
            if (!next && (*source)->Stores(address.file)) {
                return Location{*source, address};
            }
        }
    }
    return std::nullopt;
}

Ref<Asset> AssetLibrary::State::Fetch(AssetLibrary& library, std::string_view path, const Kind& kind) {
    const std::optional<Location> location = Locate(path);
    if (!location) {
        return {};
    }
    const auto& [source, address] = *location;
    Slot& slot = slots[{address.ToString(), kind.type}];
    if ((slot.kept = slot.asset.Lock())) {
        return slot.kept;
    }
    if (slot.isDecoding) {
        throw InvalidOperationException(fmt::format("The asset \"{}\" names itself", path));
    }
    if (!slot.failure.empty() && slot.failedSource.get() == source.get()) {
        throw RepeatedFailure(slot.failure);
    }

    Ref<Asset> asset;
    slot.isDecoding = true;
    try {
        asset = kind.decode(AssetFile(library, source, address.file, address.part));
    } catch (const std::exception& failure) {
        slot.isDecoding = false;
        slot.failure = fmt::format("Can't load the asset \"{}\": {}", path, failure.what());
        slot.failedSource = source;
        throw InvalidOperationException(slot.failure);
    }
    slot.isDecoding = false;

    if (asset && asset->_path.empty()) {
        asset->_path = address.ToString();
        asset->_source = source;
        if (asset->_name.empty()) {
            asset->_name = address.part.empty() ? FileStem(address.file) : address.part;
        }
    }
    slot.asset = asset;
    return slot.kept = asset;
}

void AssetLibrary::State::ForgetFailures() {
    for (auto& [key, slot] : slots) {
        slot.failure.clear();
        slot.failedSource = {};
    }
}

std::string AssetFile::Read() const {
    return _source->Read(_path);
}

std::function<std::string()> AssetFile::Reader() const {
    return [source = _source, path = _path] { return source->Read(path); };
}

Ref<TextAsset> TextAsset::Decode(const AssetFile& file) {
    return Make<TextAsset>(file.Read());
}

AssetLibrary::AssetLibrary() : _state(std::make_unique<State>()) {}

AssetLibrary::~AssetLibrary() = default;

Ref<Asset> AssetLibrary::Load(std::string_view path, const Kind& kind) {
    try {
        return _state->Fetch(*this, path, kind);
    } catch (const RepeatedFailure&) {
        return {};
    } catch (const InvalidOperationException& failure) {
        Console::Error(failure.what());
        return {};
    }
}

Ref<Asset> AssetLibrary::Require(std::string_view path, const Kind& kind) {
    Ref<Asset> asset = _state->Fetch(*this, path, kind);
    if (!asset) {
        throw InvalidOperationException(fmt::format("There is no asset \"{}\"", path));
    }
    return asset;
}

bool AssetLibrary::Contains(std::string_view path) const {
    return _state->Locate(path).has_value();
}

std::optional<std::string> AssetLibrary::FindScene(std::string_view name) const {
    for (const auto& source : _state->held) {
        for (const std::string& path : source->index().scenes) {
            if (path == name || FileStem(path) == name) {
                return path;
            }
        }
    }
    return std::nullopt;
}

void AssetLibrary::AddFile(std::string path, std::string bytes) {
    std::erase_if(_state->slots, [&](const auto& slot) { return AssetAddress::Parse(slot.first.first).file == path; });
    _state->memory->Add(std::move(path), std::move(bytes));
    _state->ForgetFailures();
}

void AssetLibrary::Hold(Ref<AssetSource> source) {
    auto& held = _state->held;
    if (std::find(held.begin(), held.end(), source) == held.end()) {
        held.push_back(std::move(source));
        _state->ForgetFailures();
    }
}

void AssetLibrary::Release(const AssetSource& source) {
    auto& held = _state->held;
    const auto found = std::find_if(held.begin(), held.end(), [&](const auto& each) { return each.get() == &source; });
    if (found != held.end()) {
        _state->released.emplace_back(*found);
        held.erase(found);
        _state->ForgetFailures();
    }
}

Ref<AssetSource> AssetLibrary::FindHeld(std::string_view name) const {
    const auto& held = _state->held;
    const auto found =
        std::find_if(held.begin(), held.end(), [name](const auto& source) { return source->index().name == name; });
    return found == held.end() ? Ref<AssetSource>() : *found;
}

void AssetLibrary::UnloadUnusedAssets() {
    _state->ForgetFailures();
    for (auto& [key, slot] : _state->slots) {
        slot.kept = {};
    }
    std::erase_if(_state->slots, [](const auto& slot) { return !slot.second.isDecoding && !slot.second.asset.Lock(); });
    std::erase_if(_state->released, [](const auto& source) { return !source.Lock(); });
}

std::vector<std::string> AssetLibrary::ResidentPaths() const {
    std::vector<std::string> paths;
    for (const auto& [key, slot] : _state->slots) {
        if (slot.asset.Lock() && (paths.empty() || paths.back() != key.first)) {
            paths.push_back(key.first);
        }
    }
    return paths;
}

}  // namespace platform
