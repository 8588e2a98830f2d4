#include "platform/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "platform/host/guard.h"
#include "platform/render/camera.h"
#include "platform/render/clip_area.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"

namespace platform {

void DrawOrder::Refresh(const Scene& scene) {
    if (!IsCurrent(scene)) {
        _hierarchyVersion = scene.hierarchyVersion();
        _groups.clear();
        _lists.assign(1, {});
        for (const Ref<SceneObject>& root : scene.roots()) {
            Collect(*root, 0, nullptr);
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

void DrawOrder::Collect(const SceneObject& object, std::size_t listIndex, const Ref<ClipArea>& outerClip) {
    if (!object.isActiveInHierarchy()) {
        return;
    }
    // A renderer or a group is a behaviour through one base only, so the cast down from it is exact. The first group
    // of the object counts, as `GetComponent` would find it.
    const std::vector<Ref<Behaviour>>& behaviours = object.behaviours();
    const auto group = std::find_if(behaviours.begin(), behaviours.end(),
                                    [&](const Ref<Behaviour>& behaviour) { return KindOf(*behaviour).isGroup; });
    const auto ownClip = std::find_if(behaviours.begin(), behaviours.end(),
                                      [&](const Ref<Behaviour>& behaviour) { return KindOf(*behaviour).isClip; });
    const Ref<ClipArea> clip = ownClip == behaviours.end()
                                   ? outerClip
                                   : Ref<ClipArea>(static_cast<ClipArea*>(ownClip->get()), ownClip->owner());
    if (group != behaviours.end()) {
        const Ref<SortingGroup> sorting(static_cast<SortingGroup*>(group->get()), group->owner());
        _groups.emplace_back(sorting, sorting->enabled());
        if (sorting->enabled()) {
            _lists[listIndex].push_back({.sortable = sorting,
                                         .members = _lists.size(),
                                         .hierarchyRank = _lists[listIndex].size(),
                                         .clip = clip});
            listIndex = _lists.size();
            _lists.emplace_back();
        }
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (KindOf(*behaviour).isRenderer) {
            auto* renderer = static_cast<Renderer*>(behaviour.get());
            _lists[listIndex].push_back({.sortable = Ref<Sortable>(renderer, behaviour.owner()),
                                         .renderer = renderer,
                                         .hierarchyRank = _lists[listIndex].size(),
                                         .clip = clip});
        }
    }
    for (const Ref<SceneObject>& child : object.children()) {
        Collect(*child, listIndex, clip);
    }
}

DrawOrder::Kind DrawOrder::KindOf(const Behaviour& behaviour) {
    const std::type_info* type = &typeid(behaviour);
    if (const auto known = _kinds.find(type); known != _kinds.end()) {
        return known->second;
    }
    const Kind kind{.isRenderer = dynamic_cast<const Renderer*>(&behaviour) != nullptr,
                    .isGroup = dynamic_cast<const SortingGroup*>(&behaviour) != nullptr,
                    .isClip = dynamic_cast<const ClipArea*>(&behaviour) != nullptr};
    return _kinds.emplace(type, kind).first->second;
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
    Draw(_lists.front(), list, camera, nullptr);
}

void DrawOrder::Draw(const EntryList& entries, DrawList& list, const Camera& camera, const ClipArea* confined) const {
    for (const Entry& entry : entries) {
        Guarded([&] { list.Isolate([&] { DrawEntry(entry, list, camera, confined); }); });
    }
}

void DrawOrder::DrawEntry(const Entry& entry, DrawList& list, const Camera& camera, const ClipArea* confined) const {
    // What a group holds is confined by the group's clip area already.
    if (entry.clip && entry.clip.get() != confined) {
        entry.clip->Confine(list, camera);
    }
    if (!entry.renderer) {
        static_cast<SortingGroup&>(*entry.sortable).Confine(list, camera);
        Draw(_lists[entry.members], list, camera, entry.clip ? entry.clip.get() : confined);
    } else if (entry.renderer->isActiveAndEnabled() && entry.renderer->IsSeenBy(camera)) {
        entry.renderer->Draw(list, camera);
    }
}

}  // namespace platform
