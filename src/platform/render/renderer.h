// The base of everything that a camera draws: sprites, meshes, particles, skeletons, canvases.
#pragma once

#include "platform/render/geometry.h"
#include "platform/render/sorting.h"

namespace platform {

class Camera;
class DrawList;
class Material;

/// Drawn, while it is enabled and its object is active, by each camera that sees its object's layer.
/// Subclasses get the template fields "sortingLayer", "sortingOrder" and "material" from this class.
class Renderer : public Sortable {
public:
    Renderer();
    ~Renderer() override;

    static void DescribeFields(FieldList& fields);

    /// Submits the triangles. Headless it is called only for pictures, so it must change nothing that the game can see.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    virtual bool IsSeenBy(const Camera& camera) const;

    /// The box around what it draws, in world space.
    virtual Rect bounds() const { return localToWorld().Apply(localBounds()); }
    virtual Rect localBounds() const { return {}; }

    /// May be shared with other renderers; empty means the default shader.
    const Ref<Material>& sharedMaterial() const { return _material; }
    void setSharedMaterial(Ref<Material> material);
    /// A material of this renderer's own, copied from the shared one at the first call.
    Material& material();
    /// Takes `material` as its own, without copying it.
    void setMaterial(Ref<Material> material);

protected:
    Affine localToWorld() const;

private:
    Ref<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace platform
