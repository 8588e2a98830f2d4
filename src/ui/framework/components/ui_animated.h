// An element of the UI that plays named animations.
#pragma once

#include "presentation/animation/animated.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

class IUIAnimated : public virtual IUIComponent,
                    public virtual IAnimatedBehaviour,
                    public virtual IAnimationEventDispatcher,
                    public virtual ISkeletalEventDispatcher,
                    public virtual IAlphaObject {};

}  // namespace calverin
