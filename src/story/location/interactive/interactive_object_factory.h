// Builds the models of the objects that answer taps, from a chapter script's records.
#pragma once

#include <string>

#include "core/disposable.h"

namespace calverin {

class IInteractiveAction;
class IInteractiveActionRestriction;
class IInteractiveActionRestrictionUnion;
class IInteractiveLocation;
class IInteractiveObject;
struct InteractiveActionData;
struct InteractiveActionRestrictionData;
struct InteractiveActionRestrictionUnionData;
struct InteractiveLocationData;
struct InteractiveObjectData;

/// Values that a model refuses throw `ArgumentException`.
class IInteractiveObjectFactory : public virtual IDisposable {
public:
    virtual Ref<IInteractiveLocation> CreateLocation(const InteractiveLocationData& locationData) = 0;
    virtual Ref<IInteractiveObject> CreateObject(const InteractiveObjectData& objectData) = 0;
    virtual Ref<IInteractiveAction> CreateAction(const InteractiveActionData& actionData, std::string objectName) = 0;
    virtual Ref<IInteractiveActionRestrictionUnion> CreateRestrictionUnion(
        const InteractiveActionRestrictionUnionData& data) = 0;
    virtual Ref<IInteractiveActionRestriction> CreateRestriction(const InteractiveActionRestrictionData& data) = 0;
};

}  // namespace calverin
