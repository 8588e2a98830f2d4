// The renderers of a scene, arranged as sorting.h describes.
#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class ClipArea;
class Scene;

/// Kept from frame to frame: the scene is walked again only when its hierarchy has changed, and a list is sorted
/// again only when it has fallen out of order.
class DrawOrder {
public:
    void Refresh(const Scene& scene);
    /// Submits what `camera` sees. A renderer that throws is logged and skipped.
    void Draw(DrawList& list, const Camera& camera) const;

private:
    struct Entry {
        Ref<Sortable> sortable;
        /// Null for a group.
        Renderer* renderer = nullptr;
        /// For a group, the index of its members in `_lists`.
        std::size_t members = 0;
        std::size_t hierarchyRank = 0;
        /// The nearest one above it, which confines it wherever it sorts.
        Ref<ClipArea> clip;
        SortingKey key{};
        float z = 0;
    };
    using EntryList = std::vector<Entry>;
    /// What a class of behaviour is to the order, found once for each class: a cast for every behaviour on every walk
    /// cost more than all the rest of the walk, and a cascade changes the hierarchy nearly every frame.
    struct Kind {
        bool isRenderer = false;
        bool isGroup = false;
        bool isClip = false;
    };

    bool IsCurrent(const Scene& scene) const;
    void Collect(const SceneObject& object, std::size_t listIndex, const Ref<ClipArea>& clip);
    Kind KindOf(const Behaviour& behaviour);
    static void Sort(EntryList& entries);
    /// `confined`: the clip area whose clip the list holds already.
    void Draw(const EntryList& entries, DrawList& list, const Camera& camera, const ClipArea* confined) const;
    void DrawEntry(const Entry& entry, DrawList& list, const Camera& camera, const ClipArea* confined) const;

    /// The first holds what belongs to no group.
    std::vector<EntryList> _lists;
    /// Each group that was met, and whether it was enabled then.
    std::vector<std::pair<Ref<SortingGroup>, bool>> _groups;
    std::optional<std::uint64_t> _hierarchyVersion;
    std::unordered_map<const std::type_info*, Kind> _kinds;
};

}  // namespace platform
