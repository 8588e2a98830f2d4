// Reads the JSON form of a skeleton that skeleton_data.h describes.
#include <algorithm>

#include "base/json.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/tween/clip_json.h"

namespace platform {
namespace {

constexpr std::string_view kRootBoneName = "root";
constexpr std::string_view kDefaultName = "default";
constexpr float kUnitsPerPixel = 1 / kDefaultPixelsPerUnit;

/// One JSON name may drive two channels.
struct PlacementChannel {
    // A name that stands in two rows, as "scale" does, sets both channels from one value.
    std::string_view name;
    float Placement::*channel;
    // Turns a JSON number into the unit held in memory; it is 1 for rotation and scales.
    float factor;
    // True for the scales, which combine by multiplying. Offsets and rotation are set in a
    // placement and added by a timeline.
    bool multiplies;
};

constexpr PlacementChannel kPlacementChannels[] = {
    {"x", &Placement::x, kUnitsPerPixel, false},  {"y", &Placement::y, kUnitsPerPixel, false},
    {"rotation", &Placement::rotation, 1, false}, {"scale", &Placement::scaleX, 1, true},
    {"scale", &Placement::scaleY, 1, true},       {"scaleX", &Placement::scaleX, 1, true},
    {"scaleY", &Placement::scaleY, 1, true},
};

Placement ReadPlacement(const Json& json) {
    Placement placement;
    for (const auto& [name, channel, factor, multiplies] : kPlacementChannels) {
        if (json.Has(name)) {
            // Scales build on what is already there: "scale" 2 with "scaleX" 0.5 gives 1 across
            // and 2 up. The other channels replace their default of 0 with the converted number.
            placement.*channel = json[name].AsFloat() * (multiplies ? placement.*channel : factor);
        }
    }
    return placement;
}

Color ReadColor(const Json& json) {
    Color color;
    ReadValue(json, color);
    return color;
}

}  // namespace

// Fills a `SkeletonData` in one pass, turning names into indices as it goes. Each section looks up
// names declared by those before it, so the order is bones, slots, skins, animations. An index is
// declared with the size of its list just before the item is pushed, which keeps the two in step.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const SkeletonData::SpriteSource& sprites) : _data(data), _sprites(sprites) {}

    void Read(const Json& json) {
        _data._defaultMix = json["mix"].FloatOr(0);
        _skins.Declare(kDefaultName, _data._skins.size());
        // The default skin must be first: `AddAttachment` fills the front skin, and a new skeleton
        // starts with it.
        _data._skins.push_back({std::string(kDefaultName), {}});
        // The root goes in before the listed bones, so that a bone which names no parent finds it.
        AddBone(kRootBoneName, std::nullopt, {});
        for (const Json& bone : json["bones"].items()) {
            // The parent is looked up before the bone itself is declared, so its index is the
            // lower one. `Skeleton::UpdateWorldTransforms` relies on that.
            AddBone(bone["name"].AsString(), _bones[bone["parent"].StringOr(kRootBoneName)], ReadPlacement(bone));
        }
        for (const Json& slot : json["slots"].items()) {
            ReadSlot(slot);
        }
        for (const auto& [name, slots] : json["skins"].members()) {
            ReadSkin(name, slots);
        }
        for (const Json& animation : json["animations"].items()) {
            ReadAnimation(animation);
        }
    }

private:
    void AddBone(std::string_view name, std::optional<size_t> parent, const Placement& placement) {
        _bones.Declare(name, _data._bones.size());
        _data._bones.push_back({std::string(name), parent});
        // Rest placements share the bones' indices, so both lists must grow together.
        _data._restPose.bones.push_back(placement);
    }

    void ReadSlot(const Json& json) {
        const size_t slot = _data._slots.size();
        _slots.Declare(json["name"].AsString(), slot);
        _data._slots.push_back(
            {json["name"].AsString(), _bones[json["bone"].StringOr(kRootBoneName)], json["additive"].BoolOr(false)});
        // Attachment names are kept per slot, so two slots may each have a "default". This must
        // come before `AddAttachment`, which declares into the last of these.
        _attachments.emplace_back("attachment");

        SlotPose pose;
        if (json.Has("sprite")) {
            // A sprite on the slot itself is what shows at rest, unless an "attachment" key below
            // chooses otherwise.
            pose.attachment = AddAttachment(kDefaultName, json);
        }
        for (const auto& [name, attachment] : json["attachments"].members()) {
            AddAttachment(name, attachment);
        }
        // Read after the attachments are declared, since it may name one of them.
        if (json.Has("attachment")) {
            pose.attachment = FindAttachment(slot, json["attachment"]);
        }
        pose.color = json.Has("color") ? ReadColor(json["color"]) : Color::White();
        // A separate "alpha" wins over the one in the colour; without it, the colour's own stays.
        pose.color.a = json["alpha"].FloatOr(pose.color.a);
        _data._restPose.slots.push_back(pose);
    }

    // Attachments of all slots share one list: if the first slot has two, they take 0 and 1, and
    // the next slot starts at 2.
    size_t AddAttachment(std::string_view name, const Json& json) {
        std::vector<Attachment>& attachments = _data._skins.front().attachments;
        _attachments.back().Declare(name, attachments.size());
        attachments.push_back(ReadAttachment(json));
        return attachments.size() - 1;
    }

    Attachment ReadAttachment(const Json& json) const {
        return {_sprites(json["sprite"].AsString()), ReadPlacement(json)};
    }

    std::optional<size_t> FindAttachment(size_t slot, const Json& name) const {
        // The value false means that the slot shows nothing, which differs from leaving the key
        // out.
        return name == Json(false) ? std::nullopt : std::optional(_attachments[slot][name.AsString()]);
    }

    void ReadSkin(const std::string& name, const Json& slots) {
        // Only the first of two skins of one name could ever be found.
        _skins.Declare(name, _data._skins.size());
        // Starting from a copy of the default skin keeps every index valid in every skin, and
        // whatever is not replaced looks as it does by default. The slots must all have been read
        // by now.
        Skin skin{name, _data._skins.front().attachments};
        for (const auto& [slotName, attachments] : slots.members()) {
            const size_t slot = _slots[slotName];
            for (const auto& [attachment, json] : attachments.members()) {
                skin.attachments[_attachments[slot][attachment]] = ReadAttachment(json);
            }
        }
        _data._skins.push_back(std::move(skin));
    }

    void ReadAnimation(const Json& json) {
        SkeletonClip clip;
        clip.name = json["name"].AsString();
        _animations.Declare(clip.name, _data._animations.size());
        ReadClipNamed(clip.name, [&] { ReadTimelines(json, clip); });
        _data._animations.push_back(std::move(clip));
    }

    void ReadTimelines(const Json& json, SkeletonClip& clip) const {
        // A slot's own alpha is set before a bone's is multiplied into it.
        for (const auto& [slot, properties] : json["slots"].members()) {
            ReadSlotTimelines(_slots[slot], properties, clip);
        }
        for (const auto& [bone, properties] : json["bones"].members()) {
            // Timelines are stored in the order read, and `SkeletonClip::Apply` runs them in that
            // order.
            for (const auto& [property, keys] : properties.members()) {
                ReadBoneTimeline(_bones[bone], property, keys, clip);
            }
        }
        for (const Json& event : json["events"].items()) {
            clip.events.push_back({event[0].AsFloat(), event[1].AsString(), event[2].StringOr("")});
        }
        // Keys were gathered slot by slot, so their times may be mixed. `Apply` stops at the first
        // key later than its time, and `LastMomentOf` takes the last element as the latest, so
        // both lists are sorted first.
        SortByTime(clip.attachmentKeys);
        SortByTime(clip.events);
        clip.duration = json["duration"].FloatOr(LastMomentOf(clip));
        RequireWithin(clip.duration, clip.events);
    }

    // Climbs from the bone towards the root, which has no parent and ends the search. A bone
    // counts as being on itself.
    bool IsOnOrBelow(size_t bone, size_t ancestor) const {
        const std::optional<size_t> parent = _data._bones[bone].parent;
        return bone == ancestor || (parent && IsOnOrBelow(*parent, ancestor));
    }

    // Bones have no alpha of their own, so the curve is copied to each slot that hangs from the
    // bone. Fades of nested bones multiply: 0.5 on a parent and 0.5 on its child leave a slot on
    // the child at 0.25 of its alpha.
    void ReadBoneFade(size_t bone, const Curve& alpha, SkeletonClip& clip) const {
        for (size_t slot = 0; slot < _data._slots.size(); ++slot) {
            if (IsOnOrBelow(_data._slots[slot].bone, bone)) {
                clip.colorTimelines.push_back({slot, &Color::a, true, alpha});
            }
        }
    }

    void ReadBoneTimeline(size_t bone, std::string_view property, const Json& keys, SkeletonClip& clip) const {
        if (property == "alpha") {
            ReadBoneFade(bone, Curve::Parse(keys), clip);
            return;
        }
        // "scale" adds two timelines and other known names one; an unchanged count therefore means
        // an unknown name.
        const size_t countBefore = clip.boneTimelines.size();
        for (const PlacementChannel& known : kPlacementChannels) {
            if (known.name == property) {
                // Keys pass through the same factor as rest placements, so keyed offsets are in
                // world units too.
                const auto read = [&](const Json& value) { return value.AsFloat() * known.factor; };
                clip.boneTimelines.push_back({bone, known.channel, known.multiplies, Curve::Parse(keys, read)});
            }
        }
        if (clip.boneTimelines.size() == countBefore) {
            throw FormatException(Concat("A bone has no property \"", property, "\"."));
        }
    }

    void ReadSlotTimelines(size_t slot, const Json& json, SkeletonClip& clip) const {
        // The code below asks only for names it knows, so a misspelt one would pass unnoticed
        // without this check.
        for (const auto& [property, keys] : json.members()) {
            if (property != "color" && property != "alpha" && property != "attachment") {
                throw FormatException(Concat("A slot has no property \"", property, "\"."));
            }
        }
        if (json.Has("color")) {
            // Each channel gets its own curve, parsed from the same keys by picking one component
            // of each colour.
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const auto read = [channel](const Json& value) { return ReadColor(value).*channel; };
                clip.colorTimelines.push_back({slot, channel, false, Curve::Parse(json["color"], read)});
            }
        }
        // Added after the colour's timelines whatever the order in the JSON, so its value replaces
        // the alpha that the colour set.
        if (json.Has("alpha")) {
            clip.colorTimelines.push_back({slot, &Color::a, false, Curve::Parse(json["alpha"])});
        }
        if (IsKeyList(json["attachment"])) {
            for (const Json& key : json["attachment"].items()) {
                clip.attachmentKeys.push_back({key[0].AsFloat(), slot, FindAttachment(slot, key[1])});
            }
        } else if (json.Has("attachment")) {
            // A single name or false acts as one key at time 0 and holds for the whole clip.
            clip.attachmentKeys.push_back({0, slot, FindAttachment(slot, json["attachment"])});
        }
    }

    // Expects events and attachment keys in time order. With a last event at 0.7, a last
    // attachment key at 1.9 and a longest curve ending at 1.5, the result is 1.9; an empty clip
    // gives 0.
    static float LastMomentOf(const SkeletonClip& clip) {
        float last = std::max(clip.events.empty() ? 0 : clip.events.back().time,
                              clip.attachmentKeys.empty() ? 0 : clip.attachmentKeys.back().time);
        for (const auto& timeline : clip.boneTimelines) {
            last = std::max(last, timeline.curve.endTime());
        }
        for (const auto& timeline : clip.colorTimelines) {
            last = std::max(last, timeline.curve.endTime());
        }
        return last;
    }

    // Both references are borrowed, so a reader must not outlive the call to `Parse` that made it.
    SkeletonData& _data;
    const SkeletonData::SpriteSource& _sprites;
    NameIndex _bones{"bone"};
    NameIndex _slots{"slot"};
    NameIndex _skins{"skin"};
    NameIndex _animations{"animation"};
    /// By slot.
    std::vector<NameIndex> _attachments;
};

Ref<SkeletonData> SkeletonData::Parse(const Json& json, const SpriteSource& sprites) {
    Ref<SkeletonData> data = Make<SkeletonData>();
    SkeletonReader(*data, sprites).Read(json);
    return data;
}

Ref<SkeletonData> SkeletonData::Decode(const AssetFile& file) {
    // Sprites are fetched from the library that the file belongs to. The lambda may capture by
    // reference because it is used only while `Parse` runs.
    return Parse(Json::Parse(file.Read()),
                 [&](const std::string& path) { return file.library().Require<Sprite>(path); });
}

}  // namespace platform
