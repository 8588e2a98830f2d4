/*
 * Looks up animations and skins by name, and lays a clip's keyed values over a pose. Lookups scan
 * in order and return pointers into the data's own lists.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>

#include "platform/render/sprite.h"

namespace platform {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& items, std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [name](const Named& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// The pose must start at rest on each call, since values are added to or multiplied into what it
// holds.
void SkeletonClip::Apply(float time, Pose& pose) const {
    for (const auto& [bone, channel, multiplies, curve] : boneTimelines) {
        float& value = pose.bones[bone].*channel;
        value = multiplies ? value * curve.Evaluate(time) : value + curve.Evaluate(time);
    }
    for (const auto& [slot, channel, multiplies, curve] : colorTimelines) {
        float& value = pose.slots[slot].color.*channel;
        value = Clamp01(curve.Evaluate(time)) * (multiplies ? value : 1);
    }
    // The last key at or before `time` wins: with keys at 1.0 and 1.1, time 1.05 shows the first.
    for (const AttachmentKey& key : attachmentKeys) {
        if (key.time > time) {
            break;
        }
        pose.slots[key.slot].attachment = key.attachment;
    }
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(_animations, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(_skins, name);
}

}  // namespace platform
