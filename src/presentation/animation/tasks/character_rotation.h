// The turn that a gesture may ask of a character before it plays, and back afterwards.
#pragma once

#include "base/math.h"
#include "base/object.h"

namespace calverin {

class IIsoCharacterView;
class ITask;

/// The character view task factory is one.
class ICharacterRotationFactory : public virtual Object {
public:
    /// Refuses an empty view. The task turns the view to `toRotation`.
    virtual Ref<ITask> CreateRotation(Ref<IIsoCharacterView> view, const Quat& toRotation) = 0;
};

}  // namespace calverin
