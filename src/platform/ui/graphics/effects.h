// Behaviours that change how graphics are drawn: masks and shadows.
//
// Template fields of Mask: showMaskGraphic (true). Of Shadow: effectColor (half black), effectDistance ([1, -1]).
#pragma once

#include "platform/ui/canvas/ui_behaviour.h"

namespace platform {

class Graphic;
class Material;

/// Confines what lies below its object to the rectangle, for the eye and the pointer. Far cheaper than `Mask`.
class RectMask : public UIBehaviour, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) override;
};

/// Shows what lies below its object only where the object's graphic draws. The pointer is confined to the rectangle.
class Mask : public RectMask {
public:
    static void DescribeFields(FieldList& fields);

    /// Empty when the object has none; the mask then clips to the rectangle.
    Ref<Graphic> graphic() const;
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void setShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    /// Asked each time the graphic is drawn, with the graphic's material or the default one.
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial);

private:
    bool _showMaskGraphic = true;
};

/// Draws the object's graphic once more, behind it, shifted and in one colour.
class Shadow : public UIBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    const Color& effectColor() const { return _effectColor; }
    void setEffectColor(const Color& color) { _effectColor = color; }
    Vec2 effectDistance() const { return _effectDistance; }
    void setEffectDistance(Vec2 distance) { _effectDistance = distance; }

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vec2 _effectDistance{1, -1};
};

}  // namespace platform
