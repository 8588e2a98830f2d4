// What a renderer that animates itself needs from its data group's context.
#pragma once

#include "base/object.h"

namespace calverin {

class IUIAnimationFactory;

class IUIAnimationContext : public virtual Object {
public:
    virtual IUIAnimationFactory& animationFactory() const = 0;
};

class IGoalRendererContext : public virtual IUIAnimationContext {};

}  // namespace calverin
