// The bases of everything on a canvas: the game's own components, and its controls that extend the engine's.
#pragma once

#include <string>

#include "app/engine/entity_behaviour.h"
#include "platform/ui/canvas/rect_transform.h"
#include "presentation/views/view.h"

namespace platform {
class CanvasGroup;
}

namespace calverin {

class IUIComponent : public virtual IDisposableEntityBehaviour,
                     public virtual IDisplayBehaviour,
                     public virtual IPositionObject {
public:
    virtual float scaleX() const = 0;
    virtual void setScaleX(float value) = 0;
    virtual float scaleY() const = 0;
    virtual void setScaleY(float value) = 0;

    /// These four throw `InvalidCastException` on an object without a rectangle.
    virtual Vec2 anchoredPosition() const = 0;
    virtual void setAnchoredPosition(Vec2 value) = 0;
    virtual Vec2 sizeDelta() const = 0;
    virtual void setSizeDelta(Vec2 value) = 0;
};

void SetLocalScaleAlong(SceneObject& object, Axis axis, float value);
/// Refuses a negative index.
void SetOrderIndex(SceneObject& object, int value);

/// Answers `IUIComponent` for a behaviour from the object that it is on.
template <class Base>
class UISurface : public Base, public virtual IUIComponent {
public:
    float scaleX() const override { return this->object().localScale().x; }
    void setScaleX(float value) override { SetLocalScaleAlong(this->object(), Axis::Horizontal, value); }
    float scaleY() const override { return this->object().localScale().y; }
    void setScaleY(float value) override { SetLocalScaleAlong(this->object(), Axis::Vertical, value); }
    Vec2 anchoredPosition() const override { return RectTransform::Of(this->object()).anchoredPosition(); }
    void setAnchoredPosition(Vec2 value) override { RectTransform::Of(this->object()).setAnchoredPosition(value); }
    Vec2 sizeDelta() const override { return RectTransform::Of(this->object()).sizeDelta(); }
    void setSizeDelta(Vec2 value) override { RectTransform::Of(this->object()).setSizeDelta(value); }

    bool isSelfActive() const override { return this->object().isActiveSelf(); }
    bool isActiveInHierarchy() const override { return this->object().isActiveInHierarchy(); }
    void SetActive(bool active) override { this->object().SetActive(active); }
    Vec3 position() const override { return this->object().position(); }
    void setPosition(const Vec3& value) override { this->object().setPosition(value); }

    /// The object's place among its siblings.
    int orderIndex() const { return this->object().siblingIndex(); }
    void setOrderIndex(int value) { SetOrderIndex(this->object(), value); }

    std::string ToString() const override { return this->typeName() + "{name=" + this->object().name() + "}"; }
};

/// Disposing a component disposes those that its template gave it.
class UIComponent : public UISurface<DisposableEntityBehaviour> {};

/// One of the engine's controls or graphics as a component of the game's UI.
template <class EngineControl>
class UIControl : public UISurface<EngineControl> {
public:
    const std::string& name() const override { return this->object().name(); }
    void setName(std::string value) override { this->object().setName(std::move(value)); }
    bool isEnabled() const override { return this->enabled(); }
    void setEnabled(bool value) override { EngineControl::setEnabled(value); }
    Ref<SceneObject> gameObject() const final { return Self(&this->object()); }

    void Dispose() override { DoManagedDispose(); }

protected:
    virtual void DoManagedDispose() {}
};

/// Fades as a whole, through a canvas group that it adds to its object if need be.
class UIGroupComponent : public UIComponent, public virtual IAlphaObject {
public:
    /// The value last set here, whatever has been done to the group since.
    float alpha() const override { return _alpha; }
    void setAlpha(float value) override;

    /// Whether the pointer hits it; its controls look the same either way.
    bool interactable() const;
    void setInteractable(bool value);

private:
    CanvasGroup& group() const;

    float _alpha = 1;
};

}  // namespace calverin
