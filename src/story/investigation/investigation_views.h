// The views that the investigation's tasks fill and listen to.
#pragma once

#include "presentation/views/iso/iso_view.h"
#include "resources/resource.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/animated_window.h"

namespace platform {
class Sprite;
}

namespace calverin {

class IAnimationFactory;
class IMissionAction;
class ISpeedUpActionTimerProduct;
class ITrigger;

/// Tells that an action costs more stars than the player has, and offers a level.
class IUINotEnoughStarsWindow : public UIWindow {
public:
    virtual Ref<ITrigger> playTrigger() const = 0;
};

/// The card that takes the story back in time.
class IUITwoWeeksBeforeWindow : public UIAnimatedWindow {};

/// Shows the running timer of an action, and sells its end.
class IUIActionTimerCompleteWindow : public UIStoreWindowBase {
public:
    /// That of the buy button; empty without one.
    virtual Ref<ITrigger> buyTrigger() const = 0;
    virtual void Setup(Ref<IMissionAction> action, Ref<ISpeedUpActionTimerProduct> product,
                       Ref<IResource<Sprite>> characterImage) = 0;
};

/// Stands on the location for a timed action, from before its start until it is completed.
class IUILocationTimerMarker : public virtual IIsoView {
public:
    virtual Ref<IMissionAction> missionAction() const = 0;
    virtual void Setup(IAnimationFactory& animationFactory, Ref<IMissionAction> action) = 0;
};

}  // namespace calverin
