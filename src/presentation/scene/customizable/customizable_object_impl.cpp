/*
 * Shows one look of a piece of furniture at a time and changes it in one of three ways: at once,
 * with an appear animation, or with a switch in which the old and new looks ride on two bones of a
 * shared animation. `_currentIndex` names the new look as soon as a change begins, not when its
 * animation ends. The running animations are kept so that a later change or the disposal can
 * interrupt them. Lookups that start with `Get` answer null for an unknown index, while those that
 * start with `Require` throw.
 */
#include "presentation/scene/customizable/customizable_object_impl.h"

#include "app/engine/reference_fields.h"
#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/animation/animation_util.h"
#include "presentation/skeletal/followers/bone_animated.h"
#include "presentation/skeletal/followers/bone_follower.h"

namespace calverin {

// Only the view is required by the template. The follower and the regulator matter to
// `SwitchState` alone, which checks for them itself, so a variant without them can still be shown
// by `SetState` and `Restore`.
void CustomizableObjectVariant::DescribeFields(FieldList& fields) {
    fields.Add("animatedView", &CustomizableObjectVariant::animatedView).Required();
    fields.Add("boneFollower", &CustomizableObjectVariant::boneFollower);
    fields.Add("boneRegulator", &CustomizableObjectVariant::boneRegulator);
}

void CustomizableObject::DescribeFields(FieldList& fields) {
    fields.Add("switchBoneAnimation", &CustomizableObject::_switchBoneAnimation);
    fields.Add("defaultView", &CustomizableObject::_defaultView).Required();
    fields.Add("customViews", &CustomizableObject::_customViews);
    fields.Add("customized", &CustomizableObject::_customized);
}

void CustomizableObject::SetState(IBaseAnimationFactory& animationFactory, int index, bool isPlayAnimation,
                                  DidComplete onComplete) {
    // Checked before anything changes, so an unknown index leaves the current look and any running
    // animation as they were.
    if (!GetView(index)) {
        onComplete(Result(Make<Error>(CustomizableErrorCode::kDomain, CustomizableErrorCode::STATE_VIEW_NOT_DEFINED,
                                      Concat("View for state ", index, " is not defined! ", ToString()),
                                      Lang::customizableErrorChangeStateFailed.ToString())));
        return;
    }
    if (!isPlayAnimation) {
        // A look set at once wins over one that is still appearing, as when a refused choice is taken back.
        _appearAnimation.Interrupt();
        ShowAtOnce(index);
        onComplete(Result());
        return;
    }
    // The index must be set first, because `CreatePlayCurrentStateAnimation` picks its view by it.
    _currentIndex = index;
    GetView(index)->SetActive(true);
    const Ref<IAnimation> appear =
        CreatePlayCurrentStateAnimation(animationFactory, CustomizableViewAnimationId::APPEAR);
    _appearAnimation = appear;
    appear->Execute([self = Self(this), onComplete = onComplete.Pinned()](const TaskResult& result) {
        self->OnAppearComplete(result, onComplete);
    });
}

// The season and chapter are recorded even when the index has no view; the look then stays as it
// is.
void CustomizableObject::Restore(int index, int season, int chapter) {
    _season = season;
    _chapter = chapter;
    if (GetView(index)) {
        ShowAtOnce(index);
    }
}

void CustomizableObject::SwitchState(IBaseAnimationFactory& animationFactory, int index, DidComplete onComplete) {
    // Comes before the comparison, so asking for the look that a running switch leads to cuts that
    // switch short and completes at once.
    _switchAnimation.Interrupt();
    if (index == _currentIndex) {
        onComplete(Result());
        return;
    }
    // Both variants and the switch animation are checked before the index or a view is touched, so
    // a throw leaves the current look in place.
    const Ref<CustomizableObjectVariant> previous = RequireCompleteVariant(_currentIndex);
    const Ref<CustomizableObjectVariant> next = RequireCompleteVariant(index);
    if (!_switchBoneAnimation) {
        throw InvalidOperationException("Required switch animation not found");
    }

    _currentIndex = index;
    // Each look follows its own bone of the switch animation, which is how both can be seen moving
    // while one replaces the other.
    previous->boneFollower->SetBoneName(PREVIOUS_SWITCH_BONE);
    next->boneFollower->SetBoneName(NEXT_SWITCH_BONE);
    next->animatedView->SetActive(true);
    AnimationUtil::PlayLoopOrSetPosition(*next->animatedView, IDLE_ANIMATION, false);
    _switchBoneAnimation->SetRegulators({previous->boneRegulator, next->boneRegulator});

    const Ref<IAnimation> animation = animationFactory.CreatePlayAnimated(_switchBoneAnimation, SWITCH_ANIMATION);
    _switchAnimation = animation;
    // The old view is captured here because `_currentIndex` already names the new look. In a
    // switch from 1 to 2, view 2 is active from the start and view 1 is hidden only on completion.
    animation->Execute([self = Self(this), oldView = previous->animatedView,
                        onComplete = onComplete.Pinned()](const TaskResult& result) {
        self->OnSwitchAnimationCompleted(result, *oldView, onComplete);
    });
}

// Works on the default look whatever the current state is, and throws if that look has no view.
Ref<IAnimation> CustomizableObject::CreateCleanAction(IBaseAnimationFactory& animationFactory) {
    return animationFactory.CreatePlayAnimated(RequireView(0), CustomizableViewAnimationId::CLEAN);
}

Ref<IAnimation> CustomizableObject::CreatePlayCurrentStateAnimation(IBaseAnimationFactory& animationFactory,
                                                                    std::string animationId) {
    return animationFactory.CreatePlayAnimated(RequireView(_currentIndex), std::move(animationId), IDLE_ANIMATION,
                                               kNoPosition, true);
}

// Variants count from 1 but are stored from 0: with three of them, index 3 gives
// `_customViews[2]`, while 4 and -1 give null.
Ref<CustomizableObjectVariant> CustomizableObject::GetVariant(int index) const {
    if (index == 0) {
        return _defaultView;
    }
    return index > 0 && index <= countStates() ? _customViews[index - 1] : nullptr;
}

Ref<IAnimatedView> CustomizableObject::GetView(int index) const {
    const Ref<CustomizableObjectVariant> variant = GetVariant(index);
    return variant ? variant->animatedView : nullptr;
}

Ref<IAnimatedView> CustomizableObject::RequireView(int index) const {
    Ref<IAnimatedView> view = GetView(index);
    if (!view) {
        throw InvalidOperationException(Concat("Customizable view (", index, ") not found"));
    }
    return view;
}

Ref<CustomizableObjectVariant> CustomizableObject::RequireCompleteVariant(int index) const {
    const auto require = [index](const auto& part, std::string_view what) {
        if (!part) {
            throw InvalidOperationException(Concat("Required ", what, " not found (", index, ")"));
        }
    };
    Ref<CustomizableObjectVariant> variant = GetVariant(index);
    // The variant itself has to be checked first, since the checks below read its parts.
    require(variant, "customizable variant");
    require(variant->animatedView, "customizable animated view");
    require(variant->boneFollower, "customizable bone follower");
    require(variant->boneRegulator, "bone regulator");
    return variant;
}

// The caller must make sure that `index` has a view, as both `SetState` and `Restore` do; it is
// used here without a check.
void CustomizableObject::ShowAtOnce(int index) {
    // Left running, a switch would end by hiding its old look, which may be the one that is shown here.
    _switchAnimation.Interrupt();
    // Hides the old look before showing the new one. When both are the same view, the reverse
    // order would leave it hidden.
    if (const Ref<IAnimatedView> oldView = GetView(std::exchange(_currentIndex, index))) {
        oldView->SetActive(false);
    }
    const Ref<IAnimatedView> view = GetView(index);
    view->SetActive(true);
    AnimationUtil::PlayLoopOrSetPosition(*view, IDLE_ANIMATION, false);
}

// An interruption is an expected end, for instance when another look is set at once, so it is
// passed to the caller but not logged as an error.
void CustomizableObject::OnAppearComplete(const Result& result, const DidComplete& onComplete) {
    const Ref<Error>& error = result.error();
    if (error && !ErrorExtension::IsTaskInterrupted(error) && !ErrorExtension::IsAnimationInterrupted(error)) {
        LogUtil::Error(ToText(result.error()), typeName());
    }
    onComplete(result);
}

void CustomizableObject::OnSwitchAnimationCompleted(const Result& result, IAnimatedView& oldView,
                                                    const DidComplete& onComplete) {
    const Ref<Error>& error = result.error();
    if (error && !ErrorExtension::IsTaskInterrupted(error) && !ErrorExtension::IsAnimationInterrupted(error)) {
        LogUtil::Error(ToText(error), typeName());
    }
    // The old look goes even after a failure or an interruption: the new one has been active since
    // the switch began, and both would otherwise stay in view.
    oldView.SetActive(false);
    onComplete(result);
}

void CustomizableObject::DoManagedDispose() {
    // The animations are stopped while the views still exist, since the end of a switch hides its
    // old view.
    _switchAnimation.Interrupt();
    _appearAnimation.Interrupt();
    // Runs before the fields are cleared, because `GetVariant` finds the views through them. The
    // bound is inclusive, as index 0 is the default look and the variants follow it.
    for (int index = 0; index <= countStates(); ++index) {
        if (const Ref<CustomizableObjectVariant> variant = GetVariant(index)) {
            DisposeField(variant->animatedView);
        }
    }
    _defaultView = nullptr;
    _customViews.clear();
    _switchBoneAnimation = nullptr;
    _currentIndex = 0;
}

void CustomizableArrow::DescribeFields(FieldList& fields) {
    fields.Add("animatedView", &CustomizableArrow::_animatedView).Required();
}

}  // namespace calverin
