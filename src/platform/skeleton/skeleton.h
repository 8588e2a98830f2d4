// One posed instance of a rig: its bones and slots, skin, tint and flip.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

struct Bone {
    Placement local;
    /// From the bone's space to the skeleton's, flips included.
    Affine world;

    Vec2 worldPosition() const { return world.origin; }
    /// The direction of the bone's x axis, in degrees.
    float worldRotation() const;
};

struct Slot {
    const Bone* bone = nullptr;
    SlotPose pose;
};

/// One sprite of the current pose, in the skeleton's space.
struct SkeletonImage {
    const Sprite& sprite;
    Affine placement;
    Color color;
    bool isAdditive;
};

class Skeleton final : public virtual Object {
public:
    /// At rest, in the default skin.
    explicit Skeleton(Ref<SkeletonData> data);

    const Ref<SkeletonData>& data() const { return _data; }
    const std::vector<Slot>& slots() const { return _slots; }
    /// Null when there is none of that name. A bone keeps its skeleton alive.
    std::shared_ptr<const Bone> FindBone(std::string_view name) const;

    const Skin& skin() const { return *_skin; }
    /// False, changing nothing, when there is no skin of that name.
    bool SetSkin(std::string_view name);

    /// Multiplied into every slot's colour.
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    /// Of the whole skeleton; negative flips it.
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScaleX(float scale);
    void setScaleY(float scale);

    void SetPose(const Pose& pose);

    /// Visits what shows, from back to front.
    void ForEachImage(const std::function<void(const SkeletonImage&)>& visit) const;
    /// The box around what shows; zero when nothing does.
    Rect Bounds() const;

private:
    void UpdateWorldTransforms();

    Ref<SkeletonData> _data;
    const Skin* _skin;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Color _color{1, 1, 1, 1};
    Vec2 _scale{1, 1};
};

}  // namespace platform
