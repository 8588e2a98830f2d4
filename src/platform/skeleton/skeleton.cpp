/*
 * Turns a pose into sprites with a place to draw them. A pose is copied into the bones' local
 * placements and the slots, and the world transforms are then worked out in bone order. Bounds are
 * gathered from the same walk over the slots as drawing. A change of pose or scale updates the
 * transforms at once, while skin and tint are read at each visit.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>

#include "platform/render/sprite.h"

namespace platform {
namespace {

// Scale acts along the axes after they are turned: a rotation of 90 with scaleX 2 and scaleY 1
// gives the axes (0, 2) and (-1, 0).
Affine ToAffine(const Placement& placement) {
    const float angle = glm::radians(placement.rotation);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {Vec2(cosine, sine) * placement.scaleX, Vec2(-sine, cosine) * placement.scaleY, {placement.x, placement.y}};
}

}  // namespace

float Bone::worldRotation() const {
    return glm::degrees(std::atan2(world.xAxis.y, world.xAxis.x));
}

Skeleton::Skeleton(Ref<SkeletonData> data)
    : _data(std::move(data)), _skin(&_data->skins().front()), _bones(_data->bones().size()) {
    // Slots point into `_bones`, so that vector must not grow or shrink once they are made.
    for (const SlotData& slot : _data->slots()) {
        _slots.push_back({&_bones[slot.bone], {}});
    }
    SetPose(_data->restPose());
}

std::shared_ptr<const Bone> Skeleton::FindBone(std::string_view name) const {
    for (size_t index = 0; index < _bones.size(); ++index) {
        if (_data->bones()[index].name == name) {
            // This pointer shares ownership of the whole skeleton while pointing at one bone in
            // it.
            return {shared_from_this(), &_bones[index]};
        }
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = _data->FindSkin(name);
    if (skin) {
        _skin = skin;
    }
    return skin != nullptr;
}

void Skeleton::setScaleX(float scale) {
    _scale.x = scale;
    UpdateWorldTransforms();
}

void Skeleton::setScaleY(float scale) {
    _scale.y = scale;
    UpdateWorldTransforms();
}

void Skeleton::SetPose(const Pose& pose) {
    for (size_t index = 0; index < _bones.size(); ++index) {
        _bones[index].local = pose.bones[index];
    }
    for (size_t index = 0; index < _slots.size(); ++index) {
        _slots[index].pose = pose.slots[index];
    }
    UpdateWorldTransforms();
}

void Skeleton::UpdateWorldTransforms() {
    // The scale enters only at a bone without a parent and reaches the others through their
    // parents, which must come earlier in the list.
    const Affine flip{.xAxis = {_scale.x, 0}, .yAxis = {0, _scale.y}};
    for (size_t index = 0; index < _bones.size(); ++index) {
        const std::optional<size_t> parent = _data->bones()[index].parent;
        _bones[index].world = (parent ? _bones[*parent].world : flip) * ToAffine(_bones[index].local);
    }
}

void Skeleton::ForEachImage(const std::function<void(const SkeletonImage&)>& visit) const {
    for (size_t index = 0; index < _slots.size(); ++index) {
        const auto& [bone, pose] = _slots[index];
        const Color color = pose.color * _color;
        if (pose.attachment && color.a > 0) {
            // The index fits any skin, so a change of skin leaves the pose alone.
            const auto& [sprite, placement] = _skin->attachments[*pose.attachment];
            visit({*sprite, bone->world * ToAffine(placement), color, _data->slots()[index].isAdditive});
        }
    }
}

Rect Skeleton::Bounds() const {
    Geometry corners;
    ForEachImage(
        [&](const SkeletonImage& image) { corners.AddQuad(image.placement.Apply(image.sprite.trimmedBounds()), {}); });
    return corners.Bounds();
}

}  // namespace platform
