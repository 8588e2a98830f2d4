#include "platform/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "platform/host/guard.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"

namespace platform {

void DrawOrder::Refresh(const Scene& scene) {
    if (!IsCurrent(scene)) {
        _hierarchyVersion = scene.hierarchyVersion();
        _groups.clear();
        _lists.assign(1, {});
        for (const Ref<SceneObject>& root : scene.roots()) {
            Collect(*root, 0);
        }
    }
    for (EntryList& entries : _lists) {
        Sort(entries);
    }
}

bool DrawOrder::IsCurrent(const Scene& scene) const {
    return _hierarchyVersion == scene.hierarchyVersion() &&
           std::all_of(_groups.begin(), _groups.end(),
                       [](const auto& met) { return met.first->enabled() == met.second; });
}

void DrawOrder::Collect(const SceneObject& object, std::size_t listIndex) {
    if (!object.isActiveInHierarchy()) {
        return;
    }
    if (const Ref<SortingGroup> group = object.GetComponent<SortingGroup>()) {
        _groups.emplace_back(group, group->enabled());
        if (group->enabled()) {
            _lists[listIndex].push_back(
                {.sortable = group, .members = _lists.size(), .hierarchyRank = _lists[listIndex].size()});
            listIndex = _lists.size();
            _lists.emplace_back();
        }
    }
    for (const Ref<Behaviour>& behaviour : object.behaviours()) {
        if (const Ref<Renderer> renderer = TryAs<Renderer>(behaviour)) {
            _lists[listIndex].push_back(
                {.sortable = renderer, .renderer = renderer.get(), .hierarchyRank = _lists[listIndex].size()});
        }
    }
    for (const Ref<SceneObject>& child : object.children()) {
        Collect(*child, listIndex);
    }
}

void DrawOrder::Sort(EntryList& entries) {
    for (Entry& entry : entries) {
        entry.key = entry.sortable->sortingKey();
        entry.z = entry.sortable->sortingDepth();
    }
    const auto isBeneath = [](const Entry& first, const Entry& second) {
        return std::tie(first.key, second.z, first.hierarchyRank) < std::tie(second.key, first.z, second.hierarchyRank);
    };
    if (!std::is_sorted(entries.begin(), entries.end(), isBeneath)) {
        std::stable_sort(entries.begin(), entries.end(), isBeneath);
    }
}

void DrawOrder::Draw(DrawList& list, const Camera& camera) const {
    Draw(_lists.front(), list, camera);
}

void DrawOrder::Draw(const EntryList& entries, DrawList& list, const Camera& camera) const {
    for (const Entry& entry : entries) {
        Guarded([&] { list.Isolate([&] { DrawEntry(entry, list, camera); }); });
    }
}

void DrawOrder::DrawEntry(const Entry& entry, DrawList& list, const Camera& camera) const {
    if (!entry.renderer) {
        static_cast<SortingGroup&>(*entry.sortable).Confine(list, camera);
        Draw(_lists[entry.members], list, camera);
    } else if (entry.renderer->isActiveAndEnabled() && entry.renderer->IsSeenBy(camera)) {
        entry.renderer->Draw(list, camera);
    }
}

}  // namespace platform
