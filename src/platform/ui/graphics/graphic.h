// Something that a canvas draws and the pointer can hit; at most one to an object. By itself, a rectangle of its
// colour.
//
// Template fields: color, material, raycastTarget (true; false for labels).
#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/canvas/ui_behaviour.h"

namespace platform {

class Graphic : public UIBehaviour {
public:
    static void DescribeFields(FieldList& fields);
    /// What graphics without a material are drawn with.
    static const Ref<Material>& DefaultMaterial();

    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    /// Empty for the default.
    const Ref<Material>& material() const { return _material; }
    void setMaterial(Ref<Material> material) { _material = std::move(material); }
    /// The material, first replaced by a copy if it could be shared, for changing this graphic alone.
    Material& OwnMaterial();

    /// Whether the pointer hits the rectangle, however transparent it is.
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// A second factor on the colour, through which controls show their state.
    Color tint() const;
    /// Moves the tint there, in unscaled time.
    void CrossFadeColor(const Color& target, float seconds);

    /// Gives the rectangle the size of its picture, if it has one.
    virtual void SetNativeSize() {}

    /// Submits the triangles. `paint` holds the material, and as its tint the colour, `tint` and the groups' alpha.
    /// Never called in headless play, so it must change nothing that the game can see.
    virtual void Draw(DrawList& list, const Affine& toWorld, Paint paint);
    /// The same for a `Shadow` effect, whose colour is the paint's tint.
    virtual void DrawAsShadow(DrawList& list, const Affine& toWorld, const Paint& paint);

protected:
    /// Fills empty geometry, in the object's own space and without the colour. It is kept until the rectangle changes
    /// or `SetGeometryDirty` is called. Adding nothing makes an invisible area that is still hit.
    virtual void BuildGeometry(Geometry& geometry);
    virtual Texture* mainTexture() const { return nullptr; }

    void SetGeometryDirty() { _builtRect.reset(); }
    const Geometry& geometry();
    /// Keeps the pivot where it is, and no longer stretches with the parent.
    void Resize(Vec2 size);

private:
    Color _color;
    Ref<Material> _material;
    ObjectId _ownMaterial = 0;
    bool _raycastTarget = true;

    Color _fadeFrom;
    Color _fadeTo;
    double _fadeStart = 0;
    float _fadeSeconds = 0;

    Geometry _geometry;
    std::optional<Rect> _builtRect;
};

}  // namespace platform
