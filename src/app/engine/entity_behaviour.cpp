/*
 * Holds the parts of the behaviour bases that need no template: the text form, the test and log
 * lines behind the field helpers, and the order of disposal.
 */
#include "app/engine/entity_behaviour.h"

#include "core/log.h"

namespace calverin {

std::string EntityBehaviour::DefaultToString(std::string_view type) const {
    return Concat(type, "{name=", name(), "}");
}

bool EntityBehaviour::IsAlive(const Object* component) {
    // A null pointer fails the cast too, so an empty field counts as not alive.
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour && !behaviour->isDestroyed();
}

void EntityBehaviour::WarnOfMissingTarget() const {
    ULog::Warn("FindAndSet did not find target on " + ToString());
}

void EntityBehaviour::ReportMissingComponent() const {
    ULog::Error("TComponent not found on " + name());
}

void DisposableEntityBehaviour::Dispose() {
    // A hook may drop the last other reference to this object; this one keeps it until all three
    // have run.
    const Ref<Object> alive = Self<Object>(this);
    WillDispose();
    DoDispose();
    DoManagedDispose();
}

}  // namespace calverin
