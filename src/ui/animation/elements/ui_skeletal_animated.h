// The elements of the UI that a skeleton animates.
#pragma once

#include "platform/skeleton/skeleton_graphic.h"
#include "presentation/skeletal/followers/bone_animated.h"
#include "presentation/skeletal/skeletal_director.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_sounds.h"

namespace calverin {

/// Plays the skeleton graphic on its object, passes on its events and plays the sounds that they name.
/// Fields: skeletonProvider.
class UISkeletalAnimated : public UIComponent,
                           public virtual IUIAnimated,
                           public AnimationEventRelay,
                           public ISkeletalSoundPlayer {
public:
    static void DescribeFields(FieldList& fields);

    std::string currentAnimationName() const override;
    // Creates the director if there is none yet, so it throws when the provider is not set. The
    // same holds for HasAnimation.
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    bool HasAnimation(std::string_view animationName) override;

    // An empty name plays the animation that the director gives as its single one; this holds for
    // the other playing methods too.
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    // The callback goes to the director, which reports the outcome of the playing through it.
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    // Takes the position by itself, without a Play before it. The default of 1 is checked like any
    // other value.
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override;

    float alpha() const override;
    void setAlpha(float value) override;
    // Called by the director, which has this element as its sound player; the lookup receives the
    // element along with the effect.
    void PlaySound(SoundEffect effect) override { _sounds.Play(*this, effect); }

protected:
    void DoManagedDispose() override;

private:
    // Creates the director on the first call and returns the same one later. Call it only where a
    // missing provider may throw.
    SkeletalDirector& director();
    std::string NameOrSingle(std::string_view animationName);
    // Fills the field when it is first needed, which is why alpha() can stay const and the field
    // is mutable.
    const Ref<SkeletonGraphic>& skeletonGraphic() const { return AutoSetField(_skeletonGraphic); }

    Ref<SkeletalSkeletonProviderUI> _skeletonProvider;
    // Null until director() is first called; methods that must not create it test this field
    // directly.
    Ref<SkeletalDirector> _director;
    mutable Ref<SkeletonGraphic> _skeletonGraphic;
    UISoundLookup _sounds;
};

/// Tints a skeleton. Fields: skeletonGraphic.
class UISkeletalAnimatedColor final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    Color color() const;
    void setColor(const Color& value);

private:
    Ref<SkeletonGraphic> _skeletonGraphic;
    // The last color given to setColor, kept even when there is no graphic to take it.
    Color _color;
};

/// Other elements ride on its bones while it plays. Its scale, alpha and events are those of the `animated` element,
/// and its rectangle is its own.
class UISkeletalBoneAnimated final : public SkeletalBoneAnimated, public virtual IUIAnimated {
public:
    // Scale and alpha are read from and written to the element, so this object's own scale stays
    // as it is and no second copy can drift from the element's.
    float scaleX() const override { return element()->scaleX(); }
    void setScaleX(float value) override { element()->setScaleX(value); }
    float scaleY() const override { return element()->scaleY(); }
    void setScaleY(float value) override { element()->setScaleY(value); }
    float alpha() const override { return element()->alpha(); }
    void setAlpha(float value) override { element()->setAlpha(value); }

    // Position and size act on this object's rectangle, so layout code moves this object and does
    // not write to the element's rectangle.
    Vec2 anchoredPosition() const override { return RectTransform::Of(object()).anchoredPosition(); }
    void setAnchoredPosition(Vec2 value) override { RectTransform::Of(object()).setAnchoredPosition(value); }
    Vec2 sizeDelta() const override { return RectTransform::Of(object()).sizeDelta(); }
    void setSizeDelta(Vec2 value) override { RectTransform::Of(object()).setSizeDelta(value); }

    // Listeners are registered with the element, so they must be removed through this class or the
    // element itself, and they also hear events dispatched on the element directly.
    void AddEventListener(AnimationEventListener listener) override {
        element()->AddEventListener(std::move(listener));
    }
    void RemoveEventListener(const AnimationEventListener& listener) override {
        element()->RemoveEventListener(listener);
    }
    void DispatchEvent(const std::string& eventId) override { element()->DispatchEvent(eventId); }

private:
    // Cast on each call, so a change of the animated object is followed at once. The object must
    // be a UI element for the forwarding methods to work.
    Ref<IUIAnimated> element() const { return As<IUIAnimated>(animated()); }
};

/// The emotion that is shown over a character. It outlasts scene loads. Fields: emotionAnimation, skeletonProvider.
class UIAnimatedEmotion final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    // Exchanges the skeleton data in the provider and starts no animation; playing is left to the
    // user of emotionAnimation().
    void Setup(Ref<SkeletonData> animationSkeletonData);
    const Ref<IUIAnimated>& emotionAnimation() const { return _emotionAnimation; }

private:
    void OnStart() override;
    void DoManagedDispose() override;

    Ref<IUIAnimated> _emotionAnimation;
    Ref<SkeletalSkeletonProviderUI> _skeletonProvider;
};

}  // namespace calverin
