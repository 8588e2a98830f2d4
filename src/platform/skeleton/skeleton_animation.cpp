/*
 * Draws a skeleton through its object's world transform, or freezes its present pose into a mesh
 * and a material. Both paths take their sprites from the skeleton's own walk, back to front, so a
 * baked mesh keeps the order of drawing.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <utility>

#include "platform/host/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace platform {

SkeletonAnimation::SkeletonAnimation(Ref<SkeletonData> data) : SkeletonComponent(std::move(data)) {}

void SkeletonAnimation::DescribeFields(FieldList& fields) {
    Renderer::DescribeFields(fields);
    DescribeSkeletonFields<SkeletonAnimation>(fields);
}

SkeletonAnimation::BakedPose SkeletonAnimation::BakePose() const {
    Geometry geometry;
    // The texture and blend mode are set below, so a shared material is cloned first to leave its
    // other users unchanged.
    Ref<Material> material = sharedMaterial() ? sharedMaterial()->Clone() : Make<Material>();
    skeleton()->ForEachImage([&](const SkeletonImage& image) {
        const BlendMode blend = image.isAdditive ? BlendMode::Additive : BlendMode::Normal;
        // The first sprite sets the texture and blend mode that the rest must match. When nothing
        // shows, the material keeps what it had and the mesh is empty.
        if (geometry.empty()) {
            material->setMainTexture(image.sprite.texture());
            material->setBlendMode(blend);
        } else if (material->mainTexture() != image.sprite.texture() || material->blendMode() != blend) {
            throw InvalidOperationException("A pose with several textures or blend modes cannot be one mesh.");
        }
        const size_t first = geometry.vertices.size();
        geometry.AddQuad(image.sprite.trimmedBounds(), image.sprite.uvRect(), Color32::From(image.color));
        for (Vertex& vertex : std::span(geometry.vertices).subspan(first)) {
            // Only the vertices just added are moved; the earlier ones are already in the
            // skeleton's space.
            vertex.position = image.placement.Apply(vertex.position);
        }
    });
    return {Make<Mesh>(std::move(geometry)), std::move(material)};
}

void SkeletonAnimation::Draw(DrawList& list, const Camera& /*camera*/) {
    DrawSkeleton(list, localToWorld(), {.material = sharedMaterial().get()});
}

Rect SkeletonAnimation::localBounds() const {
    return isValid() ? skeleton()->Bounds() : Rect{};
}

void InstallSkeletons(Engine& engine) {
    engine.behaviours().Add<SkeletonAnimation>("SkeletonAnimation");
    engine.behaviours().Add<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace platform
