// The renderers of a scene, arranged as sorting.h describes.
#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace platform {

class ClipArea;
class Scene;

/// Kept from frame to frame: the scene is walked again only when its hierarchy has changed, and a list is sorted
/// again only when it has fallen out of order.
class DrawOrder {
public:
    void Refresh(const Scene& scene);
    /// Submits what `camera` sees. A renderer that throws is logged and skipped. Not re-entrant, though `const`: the
    /// clips that it repeats live in a cache of the order, so it must not be called again, by a renderer or from
    /// another thread, while it draws.
    void Draw(DrawList& list, const Camera& camera) const;

private:
    static constexpr std::size_t kNoClip = static_cast<std::size_t>(-1);

    struct Entry {
        Ref<Sortable> sortable;
        /// Null for a group.
        Renderer* renderer = nullptr;
        /// For a group, the index of its members in `_lists`.
        std::size_t members = 0;
        std::size_t hierarchyRank = 0;
        /// In `_clips`, the nearest clip area above it, which confines it wherever it sorts; `kNoClip` if none.
        std::size_t clip = kNoClip;
        SortingKey key{};
        float z = 0;
    };
    using EntryList = std::vector<Entry>;
    /// A clip area and, in `_clips`, the nearest one above it.
    struct ClipLink {
        Ref<ClipArea> area;
        std::size_t outer = kNoClip;
    };
    /// The pixels of a list's clip within a clip area and those above it, built for the first of the list's entries
    /// that it confines and repeated for the others: a board's clips took more than the rest of its drawing when each
    /// element looked for its areas and built their shapes again.
    struct RepeatedClip {
        std::size_t clip = kNoClip;
        std::vector<PixelRect> pixels;
    };
    /// Those of the lists being drawn, one for each depth of groups; only the first `count` are current.
    struct RepeatedClips {
        std::vector<RepeatedClip> clips;
        std::size_t count = 0;
    };
    /// What a class of behaviour is to the order, found once for each class: a cast for every behaviour on every walk
    /// cost more than all the rest of the walk, and a cascade changes the hierarchy nearly every frame.
    struct Kind {
        bool isRenderer = false;
        bool isGroup = false;
        bool isClip = false;
    };

    bool IsCurrent(const Scene& scene) const;
    void Collect(const SceneObject& object, std::size_t listIndex, std::size_t clip);
    Kind KindOf(const Behaviour& behaviour);
    static void Sort(EntryList& entries);
    /// `confined`: the clip area whose clip the list holds already; `depth`: how many groups hold the entries.
    void Draw(const EntryList& entries, DrawList& list, const Camera& camera, std::size_t confined,
              std::size_t depth) const;
    void DrawEntry(const Entry& entry, DrawList& list, const Camera& camera, std::size_t confined,
                   std::size_t depth) const;
    /// Narrows the list's clip by clip area `clip` and those above it.
    void Confine(std::size_t clip, DrawList& list, const Camera& camera, std::size_t depth) const;

    /// The first holds what belongs to no group.
    std::vector<EntryList> _lists;
    /// Each group that was met, and whether it was enabled then.
    std::vector<std::pair<Ref<SortingGroup>, bool>> _groups;
    std::optional<std::uint64_t> _hierarchyVersion;
    std::unordered_map<const std::type_info*, Kind> _kinds;
    std::vector<ClipLink> _clips;
    /// Kept from picture to picture for their memory.
    mutable std::vector<RepeatedClips> _repeatedClips;
};

}  // namespace platform
