// The bases of nearly every scene behaviour of the game.
//
// What a template sets is a plain `Ref` or `Weak` field; see platform/scene/fields.h and reference_fields.h.
#pragma once

#include <string>
#include <string_view>

#include "core/disposable.h"
#include "platform/scene/behaviour.h"
#include "support/log/log_util.h"

namespace calverin {

class IBehaviour : public virtual Object {
public:
    /// The scene object's.
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;

    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

class IEntityBehaviour : public virtual IBehaviour {
public:
    /// Never empty: a destroyed object stays a shell.
    virtual Ref<SceneObject> gameObject() const = 0;
};

class IDisposableEntityBehaviour : public virtual IEntityBehaviour, public virtual IDisposable {};

class EntityBehaviour : public Behaviour, public virtual IEntityBehaviour {
public:
    const std::string& name() const override { return object().name(); }
    void setName(std::string name) override { object().setName(std::move(name)); }

    bool isEnabled() const override { return enabled(); }
    void setEnabled(bool enabled) override { Behaviour::setEnabled(enabled); }

    Ref<SceneObject> gameObject() const final { return Self(&object()); }

    /// "Class{name=Board}", with the name of the concrete class.
    std::string ToString() const override { return DefaultToString(typeName()); }

protected:
    std::string DefaultToString(std::string_view type) const;

    template <class... Pieces>
    void Trace(LogSection section, const Pieces&... pieces) const {
        LogUtil::Trace(section, typeName(), " - ", pieces...);
    }

    /// Fills a field that the template left empty from this behaviour's own object; warns if that has no `T`.
    template <class T>
    const Ref<T>& AutoSetField(Ref<T>& field) const {
        if (!field && !(field = GetComponent<T>())) {
            WarnOfMissingTarget();
        }
        return field;
    }

    /// Likewise for a field that is empty or holds a destroyed component, but a miss is an error line.
    template <class T>
    bool CheckRequiredComponent(Ref<T>& field) const {
        if (!IsAlive(field.owner().get()) && !(field = GetComponent<T>())) {
            ReportMissingComponent();
        }
        return static_cast<bool>(field);
    }

private:
    static bool IsAlive(const Object* component);
    void WarnOfMissingTarget() const;
    void ReportMissingComponent() const;
};

/// Its owner disposes it: the destruction of the scene object does not.
class DisposableEntityBehaviour : public EntityBehaviour, public virtual IDisposableEntityBehaviour {
public:
    /// Runs the three hooks below in their order, each time that it is called.
    void Dispose() override;

protected:
    virtual void WillDispose() {}
    virtual void DoDispose() {}
    virtual void DoManagedDispose() {}
};

}  // namespace calverin
