// The behaviours of a customizable object, of its looks, and of its arrow.
#pragma once

#include "presentation/scene/customizable/customizable_object.h"

namespace calverin {

// Only Ref fields name these types here, so a source that calls into them has to include their own
// headers.
class ISkeletalBoneFollowerRegulator;
class SkeletalBoneAnimated;
class SkeletalBoneFollowerBase;

/// Its fields are its members. The follower carries the look during a switch.
class CustomizableObjectVariant final : public View {
public:
    static void DescribeFields(FieldList& fields);

    // Public, unlike the fields of the other behaviours here, because CustomizableObject works on
    // the parts of its looks directly.
    Ref<IAnimatedView> animatedView;
    Ref<SkeletalBoneFollowerBase> boneFollower;
    Ref<ISkeletalBoneFollowerRegulator> boneRegulator;
};

/// Fields: defaultView, customViews, switchBoneAnimation, customized.
class CustomizableObject final : public View, public ICustomizableObject {
public:
    static constexpr char IDLE_ANIMATION[] = "Idle";
    static constexpr char SWITCH_ANIMATION[] = "Switch";
    static constexpr char PREVIOUS_SWITCH_BONE[] = "prev";
    static constexpr char NEXT_SWITCH_BONE[] = "next";

    static void DescribeFields(FieldList& fields);

    // 0 stands for the default look, and a new object starts there.
    int state() const override { return _currentIndex; }
    // Counts the custom looks alone, since the default look is held in a field of its own: with
    // three custom views this gives 3, not 4.
    int countStates() const override { return static_cast<int>(_customViews.size()); }
    bool isDefaultState() const override { return _currentIndex == 0; }
    // Season and chapter are 0 on a new object, so a caller cannot tell that from a restored 0.
    int restoredSeason() const override { return _season; }
    int restoredChapter() const override { return _chapter; }
    bool isLocked() const override { return _isLocked; }
    void setLocked(bool locked) override { _isLocked = locked; }
    // A flag of its own that does not follow the index: it can be true while isDefaultState() is
    // true as well.
    bool customized() const override { return _customized; }

    // The default for onComplete is chosen by the static type at the call. A call through
    // ICustomizableObject uses what that interface declares, so the two declarations have to
    // agree.
    void SetState(IBaseAnimationFactory& animationFactory, int index, bool isPlayAnimation,
                  DidComplete onComplete = nullptr) override;
    void Restore(int index, int season, int chapter) override;
    void SwitchState(IBaseAnimationFactory& animationFactory, int index, DidComplete onComplete = nullptr) override;

    Ref<IAnimation> CreateCleanAction(IBaseAnimationFactory& animationFactory) override;
    Ref<IAnimation> CreatePlayCurrentStateAnimation(IBaseAnimationFactory& animationFactory,
                                                    std::string animationId) override;

private:
    Ref<CustomizableObjectVariant> GetVariant(int index) const;
    Ref<IAnimatedView> GetView(int index) const;
    Ref<IAnimatedView> RequireView(int index) const;
    Ref<CustomizableObjectVariant> RequireCompleteVariant(int index) const;
    void ShowAtOnce(int index);

    void OnAppearComplete(const Result& result, const DidComplete& onComplete);
    // The old look comes as a plain reference, so whoever calls this must hold a Ref to it until
    // the call returns.
    void OnSwitchAnimationCompleted(const Result& result, IAnimatedView& oldView, const DidComplete& onComplete);
    void DoManagedDispose() override;

    Ref<SkeletalBoneAnimated> _switchBoneAnimation;
    Ref<CustomizableObjectVariant> _defaultView;
    std::vector<Ref<CustomizableObjectVariant>> _customViews;
    bool _customized = false;

    int _currentIndex = 0;
    int _season = 0;
    int _chapter = 0;
    bool _isLocked = false;
    // Appearing and switching have a handle each, so one can be tracked without losing hold of the
    // other.
    TaskHandle _appearAnimation;
    TaskHandle _switchAnimation;
};

/// Field: animatedView.
class CustomizableArrow final : public View, public ICustomizableArrow {
public:
    static void DescribeFields(FieldList& fields);

    // The position lives in the scene object alone; the arrow keeps no copy that could go stale.
    Vec3 localPosition() const override { return object().localPosition(); }
    void setLocalPosition(const Vec3& position) override { object().setLocalPosition(position); }
    // Gives a reference to the field itself, so copy the Ref if it has to outlive the arrow.
    const Ref<IAnimatedView>& animatedView() const override { return _animatedView; }

private:
    Ref<IAnimatedView> _animatedView;
};

}  // namespace calverin
