// Builds the models of the objects that answer taps, from a chapter script's records.
#pragma once

#include "core/feature/factory.h"

namespace calverin {

class InteractiveLocation;
struct InteractiveLocationData;

class IInteractiveObjectFactory : public virtual IDisposable {
public:
    /// An object or action that is nil is left out with a warning. Any other fault throws `ArgumentException`.
    virtual Ref<InteractiveLocation> CreateLocation(const InteractiveLocationData& locationData) = 0;
};

class InteractiveObjectFactory final : public Factory, public IInteractiveObjectFactory {
public:
    Ref<InteractiveLocation> CreateLocation(const InteractiveLocationData& locationData) override;
};

}  // namespace calverin
