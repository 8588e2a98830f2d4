// A cut-out rig and its animations, shared by every skeleton that shows it. It loads from JSON:
//
//   {"mix": 0.15,                                     seconds of cross-fade between animations; default 0
//    "bones": [{"name": "head", "parent": "body", PLACEMENT}],      parents first; the default parent, "root", is given
//    "slots": [{"name": "eyes", "bone": "head",                     from back to front; the default bone is "root"
//               "color": "#ffffff", "alpha": 1, "additive": false,
//               ATTACHMENT,                                         optional: the attachment called "default"
//               "attachments": {"shut": {ATTACHMENT}},
//               "attachment": "default"}],                          the one shown at rest, or false for none
//    "skins": {"sleepy": {"eyes": {"default": {ATTACHMENT}}}},      replacements, by slot and attachment
//    "animations": [{"name": "Idle",
//                    "duration": 2,                                 default: the time of the last key or event
//                    "bones": {"head": {"x": KEYS, "y": KEYS, "rotation": KEYS,            added to the rest pose
//                                       "scale": KEYS, "scaleX": KEYS, "scaleY": KEYS,     multiplied into it
//                                       "alpha": KEYS}},            multiplied into every slot on or below the bone
//                    "slots": {"eyes": {"color": KEYS, "alpha": KEYS,                      in place of the rest pose
//                                       "attachment": [[1.0, "shut"], [1.1, "default"], [1.9, false]]}},
//                    "events": [[0.5, "Ready"], [0.7, "Click", "<audio path>"]]}]}
//
//   PLACEMENT   "x", "y" in pixels with y up, "rotation" in degrees anticlockwise, "scale", "scaleX", "scaleY"
//   ATTACHMENT  "sprite": "<asset path>", and a PLACEMENT of the sprite's pivot on the bone
//   KEYS        as in tween/curve.h; colours are "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//
// Only names are required. Whatever an animation does not key stays at rest. In memory, lengths are world units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "platform/assets/asset.h"
#include "platform/tween/curve.h"

namespace platform {

class Json;
class Sprite;

/// Where a bone lies on its parent, or a sprite on its bone.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct SlotPose {
    Color color{1, 1, 1, 1};
    /// An index into the attachments of any skin.
    std::optional<size_t> attachment;
};

/// All that animations can change, by bone and slot index.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

struct BoneData {
    std::string name;
    /// None for the root; otherwise an earlier bone.
    std::optional<size_t> parent;
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    bool isAdditive = false;
};

struct Attachment {
    Ref<Sprite> sprite;
    Placement placement;
};

struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
};

struct KeyedEvent {
    float time = 0;
    std::string name;
    std::string audioPath;
};

struct SkeletonClip {
    struct BoneTimeline {
        size_t bone;
        float Placement::*channel;
        bool multiplies;
        Curve curve;
    };
    struct ColorTimeline {
        size_t slot;
        float Color::*channel;
        bool multiplies;
        Curve curve;
    };
    struct AttachmentKey {
        float time;
        size_t slot;
        std::optional<size_t> attachment;
    };

    /// Changes a rest pose into the pose at `time`.
    void Apply(float time, Pose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> boneTimelines;
    std::vector<ColorTimeline> colorTimelines;
    /// In time order, as are the events.
    std::vector<AttachmentKey> attachmentKeys;
    std::vector<KeyedEvent> events;
};

class SkeletonData final : public Asset {
public:
    using SpriteSource = std::function<Ref<Sprite>(const std::string& path)>;

    static Ref<SkeletonData> Decode(const AssetFile& file);
    /// Throws, naming what is unknown or malformed.
    static Ref<SkeletonData> Parse(const Json& json, const SpriteSource& sprites);

    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    /// The first is "default".
    const std::vector<Skin>& skins() const { return _skins; }
    const std::vector<SkeletonClip>& animations() const { return _animations; }
    const Pose& restPose() const { return _restPose; }
    float defaultMix() const { return _defaultMix; }

    /// Null when there is none of that name.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

private:
    friend class SkeletonReader;

    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<SkeletonClip> _animations;
    Pose _restPose;
    float _defaultMix = 0;
};

}  // namespace platform
