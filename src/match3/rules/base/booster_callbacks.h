// The two directions in which the level's UI and the rules talk about an active booster.
#pragma once

#include "base/object.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

/// From the UI to the rules.
class IActivateBooster : public virtual Object {
public:
    /// Whether the board now waits for the booster's target.
    virtual bool ActivateBooster(BoosterType type) = 0;
    virtual void CancelBooster() = 0;
};

/// From the rules to the UI.
class IApplyBooster : public virtual Object {
public:
    /// A valid target has been touched.
    virtual void Activated() = 0;
    /// The booster has struck, and is to be spent.
    virtual void ApplyBooster() = 0;
    virtual void CancelBooster() = 0;
};

}  // namespace calverin
