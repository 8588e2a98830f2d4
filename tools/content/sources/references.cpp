/*
 * Walks each document of the catalogue, checks the asset paths in it and puts pictures' sizes in
 * place of size records. Link rebuilds a value from its parts, Follow looks a path up and reports
 * a missing or unreachable target, and SizeOf measures each picture once. One linker serves all
 * documents, so they share the measured sizes.
 */
#include "content/sources/references.h"

#include <fmt/format.h>

#include "content/media/picture.h"

namespace calverin::content {
namespace {

constexpr std::string_view kSizeMember = "@size";

/// The built-in bundle is alone while the game starts, and the common one until a chapter is loaded.
bool CanReach(const SourceAsset& from, const SourceAsset& to) {
    // A built-in asset can be used from anywhere, but a built-in document can use nothing else. A
    // document in the common bundle reaches the common and the built-in one. Owners elsewhere pass
    // with any target, even one in the bundle of another chapter.
    if (to.store == Store::Builtin) {
        return true;
    }
    return from.store != Store::Builtin && (from.bundle != kCommonBundleName || to.bundle == kCommonBundleName);
}

class ReferenceLinker {
public:
    ReferenceLinker(const Catalogue& catalogue, Problems& problems) : _catalogue(catalogue), _problems(problems) {}

    Json Link(const SourceAsset& owner, const Json& value, const Location& outer) {
        // A record's own origin holds for everything inside it, until a deeper record names
        // another.
        const Location where = OriginOf(value, outer);
        if (value.isArray()) {
            Json items = Json::Array();
            for (const Json& item : value.items()) {
                items.Append(Link(owner, item, where));
            }
            return items;
        }
        if (value.isRecord() && value.Has(kSizeMember)) {
            // The whole record gives way to the size. Null stands in its place when the target is
            // missing, is no picture or cannot be measured, and a problem is reported in each
            // case.
            const SourceAsset* sprite = Follow(owner, value[kSizeMember].AsString(), where);
            if (sprite && sprite->kind != AssetKind::Image) {
                _problems.Add(
                    where, fmt::format("{} is no picture, so it has no size", sprite->path.substr(kBundleRoot.size())));
                return Json();
            }
            return sprite ? SizeOf(*sprite) : Json();
        }
        if (value.isRecord()) {
            Json::Members members;
            for (const auto& [key, member] : value.members()) {
                members.emplace_back(key, Link(owner, member, where));
            }
            return Json::Record(std::move(members));
        }
        // A text counts as a path only if it starts with the bundle root. It is checked and stays
        // as it is.
        if (value.isString() && value.AsString().starts_with(kBundleRoot)) {
            Follow(owner, value.AsString(), where);
        }
        return value;
    }

private:
    const SourceAsset* Follow(const SourceAsset& owner, const std::string& path, const Location& where) {
        const SourceAsset* target = _catalogue.Find(path);
        const std::string name = path.substr(kBundleRoot.size());
        if (!target) {
            _problems.Add(where, fmt::format("there is no asset {}", name));
        } else if (!CanReach(owner, *target)) {
            _problems.Add(where, fmt::format("{} is in the bundle {}, which need not be loaded with {}", name,
                                             target->bundle, owner.bundle));
        }
        // An unreachable target is returned too: its problem is already noted, and the caller can
        // go on with it.
        return target;
    }

    Json SizeOf(const SourceAsset& sprite) {
        Json& size = _sizes[sprite.path];
        // Null marks a picture not yet measured. One that fails stays null and is measured again
        // at its next use, but the set of problems keeps its message once.
        if (size.isNull()) {
            // A fault in the picture is reported where the picture was declared, not at the
            // document that asks for its size.
            _problems.Guard(sprite.origin, [&] {
                const PixelBox box = Picture::MeasureSvg(sprite.bytes);
                size = Json::Array({box.width, box.height});
            });
        }
        return size;
    }

    const Catalogue& _catalogue;
    Problems& _problems;
    std::map<std::string, Json> _sizes;
};

}  // namespace

void LinkReferences(Catalogue& catalogue, Problems& problems) {
    ReferenceLinker linker(catalogue, problems);
    for (auto& [path, asset] : catalogue.assets) {
        if (asset.kind == AssetKind::Document) {
            // The linker reads the same catalogue that is changed here. That works because only a
            // document's data is replaced, while look-ups use the path, kind, store, bundle and
            // bytes.
            asset.data = linker.Link(asset, asset.data, asset.origin);
        }
    }
}

}  // namespace calverin::content
