// A scene object that has a look for each of its named states.
#pragma once

#include <string>
#include <vector>

#include "app/engine/entity_behaviour.h"
#include "base/event.h"

namespace calverin {

class IStateObject : public virtual IDisposableEntityBehaviour {
public:
    /// Raised with the new state.
    virtual Event<const std::string&>& currentStateChanged() = 0;
    virtual const std::string& currentState() const = 0;
    /// The state must be a declared one.
    virtual void setCurrentState(std::string_view state) = 0;
    /// Of the current state among `states`; -1 when it is none of them.
    virtual int currentIndex() const = 0;
    virtual const std::vector<std::string>& states() const = 0;
};

}  // namespace calverin
