/*
 * Walks the objects of one canvas depth first and submits their graphics to a draw list, parents
 * before children and earlier siblings before later ones. Each object receives its parent's alpha,
 * visibility and press scaling by value, so what it changes reaches its own subtree but not its
 * siblings. Masks and clips are opened and closed around the children they enclose.
 */
#include "platform/ui/canvas/canvas_painter.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/ui_parts.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/effects.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {
namespace {

float GroupAlphaOf(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Find(object);
    return rect && IsRunning(rect->parts().group) ? rect->parts().group->alpha() : 1;
}

Affine ScalingAbout(Vec2 point, float scale) {
    // The point stays put: for (100, 50) and a scale of 0.9 the origin is (10, 5), and 0.9 * (100,
    // 50) + (10, 5) is (100, 50) again.
    return {{scale, 0}, {0, scale}, point * (1 - scale)};
}

class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, DrawList& list, const Camera& camera)
        : _canvas(canvas), _list(list), _camera(camera) {}

    void PaintAll() {
        Inherited inherited;
        // The walk starts at the canvas, so groups above it must be counted beforehand. The
        // canvas's own group is left to PaintObject, or it would count twice.
        for (const SceneObject* above = _canvas.object().parent(); above; above = above->parent()) {
            inherited.alpha *= GroupAlphaOf(*above);
        }
        PaintObject(_canvas.object(), inherited);
    }

private:
    /// What an object hands down to its children.
    struct Inherited {
        float alpha = 1;
        // Set by the canvas object, where the walk begins, before any graphic is reached.
        bool isSeen = false;
        /// From the true world to the drawn one; they differ within a pressed control.
        Affine feedback;
    };

    void PaintObject(const SceneObject& object, Inherited inherited) {
        const RectTransform* rect = RectTransform::Find(object);
        // A plain object passes on what it inherited, so UI objects below it are still painted.
        if (!rect) {
            PaintChildren(object, inherited);
            return;
        }
        const UIParts& parts = rect->parts();
        if (parts.canvas) {
            // The canvas being painted may itself override sorting; only others that do so are
            // left out, with all below them.
            if (!parts.canvas->isActiveAndEnabled() || (parts.canvas != &_canvas && parts.canvas->overrideSorting())) {
                return;
            }
            // Replaces the inherited value instead of combining with it.
            inherited.isSeen = _camera.SeesLayer(object.layer());
        }
        inherited.alpha *= GroupAlphaOf(object);
        // Alphas are multiplied on the way down, so nothing below could become visible again.
        if (inherited.alpha <= 0) {
            return;
        }

        const Affine unscaled = Affine::From(object.localToWorld());
        if (const float scale = IsRunning(parts.selectable) ? parts.selectable->drawnScale() : 1; scale != 1) {
            // The centre is taken in the true world, so this scaling has to apply first and those
            // of the controls above after it.
            inherited.feedback = inherited.feedback * ScalingAbout(unscaled.Apply(rect->rect().center()), scale);
        }
        PaintParts(*rect, inherited.feedback * unscaled, inherited);
    }

    void PaintParts(const RectTransform& rect, const Affine& toWorld, const Inherited& inherited) {
        const UIParts& parts = rect.parts();
        const bool hasGraphic = inherited.isSeen && IsRunning(parts.graphic);
        // A mask needs a visible graphic for its shape; without one the children are painted
        // unmasked.
        if (hasGraphic && IsRunning(parts.mask)) {
            PaintMasked(parts, toWorld, inherited);
            return;
        }
        if (hasGraphic) {
            PaintGraphic(parts, MaterialOf(*parts.graphic).get(), toWorld, inherited.alpha);
        }
        const bool clips = IsRunning(parts.rectMask);
        // Pushed after the object's own graphic, which is therefore not clipped by its own
        // rectangle.
        if (clips) {
            _list.PushClip(toWorld.Apply(rect.rect()));
        }
        PaintChildren(rect.object(), inherited);
        if (clips) {
            _list.PopClip();
        }
    }

    void PaintMasked(const UIParts& parts, const Affine& toWorld, const Inherited& inherited) {
        Graphic& graphic = *parts.graphic;
        const Ref<Material> material = parts.mask->GetModifiedMaterial(MaterialOf(graphic));
        if (parts.mask->showMaskGraphic()) {
            PaintGraphic(parts, material.get(), toWorld, inherited.alpha);
        }
        _list.BeginMask();
        // The shape is drawn apart from the visible graphic and without the group alpha, so a
        // fading group doesn't weaken the mask.
        graphic.Draw(_list, toWorld, {.material = material.get(), .tint = graphic.color()});
        _list.ApplyMask();
        PaintChildren(graphic.object(), inherited);
        _list.PopMask();
    }

    void PaintGraphic(const UIParts& parts, const Material* material, const Affine& toWorld, float alpha) {
        Graphic& graphic = *parts.graphic;
        const Color color = graphic.color() * graphic.tint() * Color{1, 1, 1, alpha};
        // A fully transparent graphic casts no shadow either.
        if (color.a <= 0) {
            return;
        }
        for (const Shadow* shadow : parts.shadows) {
            if (shadow->isActiveAndEnabled()) {
                // Shadows go first to lie beneath the graphic. Their offset is in the object's own
                // units and turns and scales with it. Their alpha follows the graphic's: 0.5 for
                // the shadow and 0.4 for the graphic give 0.2.
                graphic.DrawAsShadow(_list, toWorld * Affine{.origin = shadow->effectDistance()},
                                     {.material = material, .tint = shadow->effectColor() * Color{1, 1, 1, color.a}});
            }
        }
        graphic.Draw(_list, toWorld, {.material = material, .tint = color});
    }

    void PaintChildren(const SceneObject& object, const Inherited& inherited) {
        for (const Ref<SceneObject>& child : object.children()) {
            // The object's own flag is enough, since the walk doesn't enter inactive parents.
            if (child->isActiveSelf()) {
                PaintObject(*child, inherited);
            }
        }
    }

    const Ref<Material>& MaterialOf(const Graphic& graphic) const {
        return graphic.material() ? graphic.material() : _defaultMaterial;
    }

    // Borrowed references; a painter lasts no longer than the PaintCanvas call that makes it.
    const Canvas& _canvas;
    DrawList& _list;
    const Camera& _camera;
    const Ref<Material>& _defaultMaterial = Graphic::DefaultMaterial();
};

}  // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list, const Camera& camera) {
    CanvasPainter(canvas, list, camera).PaintAll();
}

}  // namespace platform
