/*
 * Walks the active objects of a scene into lists of entries, one for the top level and one for
 * each enabled sorting group, sorts each list, and submits the entries from the bottom up.
 * `Refresh` has to come before `Draw`, which reads the lists and clip links that the walk left. A
 * group is an entry that names its members' list by index, so drawing recurses as groups nest.
 * Clip areas follow the hierarchy instead: each entry carries its nearest one, and the pixels it
 * leaves are built once per list and then repeated.
 */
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
        _clips.clear();
        // The top list exists even for an empty scene, because `Draw` takes the front one unasked.
        _lists.assign(1, {});
        for (const Ref<SceneObject>& root : scene.roots()) {
            Collect(*root, 0, kNoClip);
        }
    }
    // Sorted on every call, since keys and depths are read afresh from the renderers and may
    // change while the hierarchy stays as it was.
    for (EntryList& entries : _lists) {
        Sort(entries);
    }
}

// Switching a group on or off decides whether its members get a list of their own, so each group's
// state is compared as well as the version. Before the first walk the version is empty and matches
// no scene.
bool DrawOrder::IsCurrent(const Scene& scene) const {
    return _hierarchyVersion == scene.hierarchyVersion() &&
           std::all_of(_groups.begin(), _groups.end(),
                       [](const auto& met) { return met.first->enabled() == met.second; });
}

// `listIndex` and `clip` are passed by value, so what an object changes here reaches its own
// renderers and its children but not its siblings.
void DrawOrder::Collect(const SceneObject& object, std::size_t listIndex, std::size_t clip) {
    if (!object.isActiveInHierarchy()) {
        return;
    }
    // A renderer, a group or a clip area is a behaviour through one base only, so the cast down from it is exact. The
    // first group and the first clip area of the object count, as `GetComponent` would find them.
    const Ref<Behaviour>* group = nullptr;
    const Ref<Behaviour>* ownClip = nullptr;
    bool rendered = false;
    for (const Ref<Behaviour>& behaviour : object.behaviours()) {
        const Kind kind = KindOf(*behaviour);
        group = kind.isGroup && !group ? &behaviour : group;
        ownClip = kind.isClip && !ownClip ? &behaviour : ownClip;
        rendered |= kind.isRenderer;
    }
    // The link is stored with the outer clip before `clip` moves on to the new one. This precedes
    // the group and the renderers, so that both are confined by a clip area on their own object.
    if (ownClip) {
        _clips.push_back(
            {.area = Ref<ClipArea>(static_cast<ClipArea*>(ownClip->get()), ownClip->owner()), .outer = clip});
        clip = _clips.size() - 1;
    }
    if (group) {
        const Ref<SortingGroup> sorting(static_cast<SortingGroup*>(group->get()), group->owner());
        // Disabled groups are recorded too, or enabling one later would go unnoticed by
        // `IsCurrent`.
        _groups.emplace_back(sorting, sorting->enabled());
        if (sorting->enabled()) {
            _lists[listIndex].push_back({.sortable = sorting,
                                         .members = _lists.size(),
                                         .hierarchyRank = _lists[listIndex].size(),
                                         .clip = clip});
            // The new list lands at the index just stored in `members`. Lists are named by index
            // because adding one may move the others in memory.
            listIndex = _lists.size();
            _lists.emplace_back();
        }
    }
    // Most objects hold none, and are not looked through again.
    for (std::size_t at = 0; rendered && at < object.behaviours().size(); ++at) {
        const Ref<Behaviour>& behaviour = object.behaviours()[at];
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
    // Lower keys come first, then greater depths: `z` is swapped between the sides, so with equal
    // keys an entry at 5 is drawn before, and so beneath, one at 2. The rank settles what is left
    // in hierarchy order.
    const auto isBeneath = [](const Entry& first, const Entry& second) {
        return std::tie(first.key, second.z, first.hierarchyRank) < std::tie(second.key, first.z, second.hierarchyRank);
    };
    if (!std::is_sorted(entries.begin(), entries.end(), isBeneath)) {
        std::stable_sort(entries.begin(), entries.end(), isBeneath);
    }
}

void DrawOrder::Draw(DrawList& list, const Camera& camera) const {
    Draw(_lists.front(), list, camera, kNoClip, 0);
}

void DrawOrder::Draw(const EntryList& entries, DrawList& list, const Camera& camera, std::size_t confined,
                     std::size_t depth) const {
    // Every entry starts from the clips that hold now, so a clip built for one holds for the others.
    if (_repeatedClips.size() <= depth) {
        _repeatedClips.resize(depth + 1);
    }
    // Clips built for another list at this depth started from other surroundings, so they are
    // forgotten; their buffers stay for reuse.
    _repeatedClips[depth].count = 0;
    for (const Entry& entry : entries) {
        // `Isolate` sits inside `Guarded`, so an entry's clips and masks are undone before the
        // exception is dealt with and the next entry starts clean.
        Guarded([&] { list.Isolate([&] { DrawEntry(entry, list, camera, confined, depth); }); });
    }
}

void DrawOrder::DrawEntry(const Entry& entry, DrawList& list, const Camera& camera, std::size_t confined,
                          std::size_t depth) const {
    // What a group holds is confined by the group's clip area already.
    if (entry.clip != kNoClip && entry.clip != confined) {
        Confine(entry.clip, list, camera, depth);
    }
    if (!entry.renderer) {
        static_cast<SortingGroup&>(*entry.sortable).Confine(list, camera);
        Draw(_lists[entry.members], list, camera, entry.clip != kNoClip ? entry.clip : confined, depth + 1);
    } else if (entry.renderer->isActiveAndEnabled() && entry.renderer->IsSeenBy(camera)) {
        entry.renderer->Draw(list, camera);
    }
}

void DrawOrder::Confine(std::size_t clip, DrawList& list, const Camera& camera, std::size_t depth) const {
    RepeatedClips& repeated = _repeatedClips[depth];
    const auto begin = repeated.clips.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(repeated.count);
    if (const auto built = std::find_if(begin, end, [&](const RepeatedClip& known) { return known.clip == clip; });
        built != end) {
        list.RepeatClip(built->pixels);
        return;
    }
    // Each area narrows the clip further, so the order of the links does not matter. The copy
    // below is taken only once the whole chain has been applied.
    for (std::size_t link = clip; link != kNoClip; link = _clips[link].outer) {
        _clips[link].area->Confine(list, camera);
    }
    if (repeated.clips.size() <= repeated.count) {
        repeated.clips.emplace_back();
    }
    RepeatedClip& built = repeated.clips[repeated.count++];
    built.clip = clip;
    list.CopyClip(built.pixels);
}

}  // namespace platform
