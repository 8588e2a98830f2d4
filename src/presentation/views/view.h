// The base of what the game shows in a scene: a place, a rotation, and whether it is shown.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "presentation/views/view_properties.h"

namespace calverin {

class IDisplayBehaviour : public virtual IBehaviour {
public:
    virtual bool isSelfActive() const = 0;
    virtual bool isActiveInHierarchy() const = 0;
    virtual void SetActive(bool value) = 0;
};

class IView : public virtual IDisposableEntityBehaviour,
              public virtual IDisplayBehaviour,
              public virtual IPositionObject {
public:
    /// In world space.
    virtual Quat rotation() const = 0;
    virtual void setRotation(const Quat& rotation) = 0;
};

/// Disposal activates the object again and stops the view's routines.
class View : public DisposableEntityBehaviour, public virtual IView {
public:
    Vec3 position() const final { return object().position(); }
    void setPosition(const Vec3& position) final { object().setPosition(position); }
    Quat rotation() const override { return object().rotation(); }
    void setRotation(const Quat& rotation) override { object().setRotation(rotation); }

    bool isSelfActive() const override { return object().isActiveSelf(); }
    bool isActiveInHierarchy() const override { return object().isActiveInHierarchy(); }
    void SetActive(bool value) override;

protected:
    /// Only for a change made through `SetActive`.
    virtual void ActiveDidChange() {}

    void DoManagedDispose() override;
};

/// The names of the shader properties that views write.
namespace ShaderPropertyList {
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kColor = "_Color";
}  // namespace ShaderPropertyList

}  // namespace calverin
