// A character as it stands on a location, as the scene's views and navigation see it. The story implements it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/animation/animated.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

class IEntityAnimation;

/// It has three loops, for walking, talking and a script's own; each is switched on as a flag of its animator.
class IIsoCharacterView : public virtual IIsoView, public virtual IAnimatedView {
public:
    /// In iso units a second.
    virtual float speedMove() const = 0;
    virtual void setSpeedMove(float speed) = 0;
    /// In radians a second.
    virtual float speedRotation() const = 0;
    virtual void setSpeedRotation(float speed) = 0;

    virtual bool isTalking() const = 0;
    virtual bool isMoving() const = 0;

    /// In the world; nothing where the template has no such point.
    virtual std::optional<Vec3> dialogPosition() = 0;
    virtual std::optional<Vec3> centerPosition() const = 0;

    /// Without an animation, "Walk".
    virtual void MoveStart(const Ref<IEntityAnimation>& walkAnimation, float speedMultiply) = 0;
    virtual void MoveEnd() = 0;
    /// Without an animation, "Talk".
    virtual void TalkStart(const Ref<IEntityAnimation>& talkAnimation) = 0;
    virtual void TalkEnd() = 0;
    /// Without an animation, it switches the script's loop off.
    virtual void AnimationStart(const Ref<IEntityAnimation>& entityAnimation) = 0;
    /// Switches all three loops off.
    virtual void AnimationReset() = 0;

    virtual std::vector<std::string> GetRandomAnimationNames() = 0;
    virtual std::vector<std::string> GetAnimationNames(const Delegate<bool(const std::string&)>& filter) = 0;
};

/// Has a skeleton for each iso direction, and turns at once.
class IIsoCharacter2DView : public virtual IIsoCharacterView {
public:
    virtual const std::string& variantName() const = 0;
    virtual void setVariantName(std::string name) = 0;
};

/// Is driven by a state machine whose root motion moves it, and turns gradually.
class IIsoCharacter3DView : public virtual IIsoCharacterView {};

}  // namespace calverin
