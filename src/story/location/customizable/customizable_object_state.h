// One variant in the customization window's row, and where the window reports the player's choices.
#pragma once

#include <string>

#include "core/models/model.h"
#include "resources/icon_model.h"

namespace calverin {

/// Announces "selected".
class ICustomizableObjectState : public virtual IBindableModel, public virtual IIconModel {
public:
    /// The state number, from 1.
    virtual int index() const = 0;
    /// The object's.
    virtual const std::string& name() const = 0;
    virtual const std::string& locationUid() const = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
};

class ICustomizableObjectStateContext : public virtual Object {
public:
    virtual void Select(const Ref<ICustomizableObjectState>& state) = 0;
    virtual void Complete(bool cancel) = 0;
};

}  // namespace calverin
