// A skeleton in the world, with its root bone at its object's origin. Its fields are those of skeleton_component.h.
#pragma once

#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_component.h"

namespace platform {

class Mesh;

/// A subclass that overrides a hook calls its base's.
class SkeletonAnimation : public Renderer, public SkeletonComponent {
public:
    /// A pose, frozen for a `MeshRenderer`.
    struct BakedPose {
        Ref<Mesh> mesh;
        Ref<Material> material;
    };

    explicit SkeletonAnimation(Ref<SkeletonData> data = nullptr);
    static void DescribeFields(FieldList& fields);

    /// A mesh has one texture and one blend mode: this throws when the sprites that show differ in either.
    BakedPose BakePose() const;

    void Draw(DrawList& list, const Camera& camera) override;
    Rect localBounds() const override;

protected:
    void OnAttached() override { InitializeFromFields(); }
    void OnEnable() override { StartStepping(); }
    void OnDisable() override { StopStepping(); }
};

/// Registers the world and the canvas skeleton.
void InstallSkeletons(Engine& engine);

}  // namespace platform
