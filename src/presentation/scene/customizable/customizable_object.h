// Furniture that has a default look and variants for the player to choose from, and the arrow shown above it.
#pragma once

#include "core/animation.h"
#include "presentation/views/view.h"

namespace calverin {

class IAnimatedView;
class IBaseAnimationFactory;

struct CustomizableErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Customizable";
    enum {
        UNKNOWN,
        STATE_VIEW_NOT_DEFINED,
        SCENE_VIEW_NOT_FOUND,
        OBJECT_VIEW_NOT_FOUND,
        LOCATION_CAMERA_NOT_FOUND,
        DELAY_FAILED,
        ERROR_PLAYING_ANIMATION,
    };
};

namespace CustomizableViewAnimationId {
inline constexpr char APPEAR[] = "Appear";
inline constexpr char CLEAN[] = "Clean";
}  // namespace CustomizableViewAnimationId

/// State 0 is the default look, and 1 to `countStates` are the variants.
class ICustomizableObject : public virtual IView {
public:
    virtual int state() const = 0;
    virtual int countStates() const = 0;
    virtual bool isDefaultState() const = 0;
    /// As given to `Restore`.
    virtual int restoredSeason() const = 0;
    virtual int restoredChapter() const = 0;
    virtual bool isLocked() const = 0;
    virtual void setLocked(bool locked) = 0;
    /// Set by the template.
    virtual bool customized() const = 0;

    /// An unknown index is reported to `onComplete`. With the appear animation, the old look is not hidden.
    virtual void SetState(IBaseAnimationFactory& animationFactory, int index, bool isPlayAnimation,
                          DidComplete onComplete = nullptr) = 0;
    virtual void Restore(int index, int season, int chapter) = 0;
    /// Interrupts a switch that is running. Throws for an incomplete variant.
    virtual void SwitchState(IBaseAnimationFactory& animationFactory, int index, DidComplete onComplete = nullptr) = 0;

    /// Plays "Clean" on the default look.
    virtual Ref<IAnimation> CreateCleanAction(IBaseAnimationFactory& animationFactory) = 0;
    virtual Ref<IAnimation> CreatePlayCurrentStateAnimation(IBaseAnimationFactory& animationFactory,
                                                            std::string animationId) = 0;
};

class ICustomizableArrow : public virtual IView {
public:
    virtual Vec3 localPosition() const = 0;
    virtual void setLocalPosition(const Vec3& position) = 0;
    virtual const Ref<IAnimatedView>& animatedView() const = 0;
};

}  // namespace calverin
