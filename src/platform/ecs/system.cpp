/*
 * Runs a phase on the members in the order they were added.
 */
#include "platform/ecs/system.h"

#include "base/exceptions.h"

namespace platform::ecs {

Systems& Systems::Add(Ref<System> system) {
    _members.push_back(Require(std::move(system), "system"));
    return *this;
}

void Systems::Run(void (System::*phase)()) {
    // The size is read on each turn, so a member added during a phase still runs in it.
    for (std::size_t i = 0; i < _members.size(); ++i) {
        ((*_members[i]).*phase)();
    }
}

}  // namespace platform::ecs
