// The behaviours that stand for characters in a location's scene, on an object named by the character's uid.
#pragma once

#include "platform/animator/animator.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {

class AnimatedWithAnimator;
class IAnimator;
class IEngineAnimator;
class ISkeletalAnimator;

namespace CharacterAnimationParams {
inline constexpr std::string_view kWalkSpeedMultiplier = "WalkSpeedMultiplier";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kTalk = "Talk";
}  // namespace CharacterAnimationParams

/// Fields: those of `IsoView`; speedMove and speedRotation (both 5); centerPoint, an object. Speech clouds hang on the
/// active `IsoViewDialogPoint` below the view's parent, so each character needs a parent of its own.
class IsoCharacterView : public IsoView, public virtual IIsoCharacterView {
public:
    static void DescribeFields(FieldList& fields);

    float speedMove() const final { return _speedMove; }
    void setSpeedMove(float speed) final { _speedMove = speed; }
    float speedRotation() const final { return _speedRotation; }
    void setSpeedRotation(float speed) final { _speedRotation = speed; }
    bool isTalking() const final { return !_talkLoop.empty(); }
    bool isMoving() const final { return _isMoving; }
    std::optional<Vec3> dialogPosition() final;
    std::optional<Vec3> centerPosition() const final;

    void MoveStart(const Ref<IEntityAnimation>& walkAnimation, float speedMultiply) final;
    void MoveEnd() final;
    void TalkStart(const Ref<IEntityAnimation>& talkAnimation) final;
    void TalkEnd() final { EndLoop(_talkLoop); }
    void AnimationStart(const Ref<IEntityAnimation>& entityAnimation) final;
    void AnimationReset() final;
    std::vector<std::string> GetRandomAnimationNames() final;
    std::vector<std::string> GetAnimationNames(const Delegate<bool(const std::string&)>& filter) final;

    std::string currentAnimationName() const final;
    float GetAnimationDurationSeconds(std::string_view animationName) final;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) final;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) final;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) final;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) final;
    void Stop() final;
    bool HasAnimation(std::string_view animationName) final;
    void AddEventListener(AnimationEventListener listener) final;
    void RemoveEventListener(const AnimationEventListener& listener) final;

protected:
    /// Empty when there is none.
    virtual Ref<IAnimator> GetAnimator() = 0;

    /// A restore poses the character before the scene's first frame, so the animator cannot wait for that.
    void OnEnable() override { StartAnimator(); }
    void ActiveDidChange() override;
    void DoManagedDispose() override;

private:
    const Ref<IAnimator>& animator();
    Ref<IAnimator> startedAnimator();
    void StartAnimator();
    /// Empty, with an error line, unless the animator has started.
    Ref<AnimatedWithAnimator> animated();
    Ref<AnimatedWithAnimator> RequireAnimated(std::string_view operation = __builtin_FUNCTION());

    void SetupAndStartLoopAnimation(const Ref<IEntityAnimation>& animation, std::string_view defaultName,
                                    std::string& slot);
    void EndLoop(std::string& slot);
    void SetLoop(const std::string& name, bool isOn);

    float _speedMove = 5;
    float _speedRotation = 5;
    Weak<SceneObject> _centerPoint;
    Ref<IAnimator> _animator;
    Ref<AnimatedWithAnimator> _animated;
    std::string _walkLoop;
    std::string _talkLoop;
    std::string _customLoop;
    bool _isMoving = false;
};

/// Further fields: skeletalAnimator (by default the one on its object), variantName.
class IsoCharacter2DView final : public IsoCharacterView, public IIsoCharacter2DView {
public:
    static void DescribeFields(FieldList& fields);

    const std::string& variantName() const override { return _variantName; }
    void setVariantName(std::string name) override;
    void setIsoDirection(IsoDirection direction) override;
    /// Its object is flat and never turns: these two stand for the direction.
    Quat rotation() const override;
    void setRotation(const Quat& rotation) override;

private:
    Ref<IAnimator> GetAnimator() override;
    void OnAwake() override;
    void OnStart() override { SetupSkeletalAnimator(); }
    void ActiveDidChange() override;
    void DoManagedDispose() override;

    const Ref<ISkeletalAnimator>& skeletalAnimator();
    void SetupSkeletalAnimator();

    Ref<ISkeletalAnimator> _skeletalAnimator;
    std::string _variantName;
};

/// Its object really turns. Further fields: engineAnimator (by default the one on its object); figure, a skeletal
/// animator on an object that does not turn with it, which shows each clip by the animation of the same name, from the
/// side that the character turns to the camera.
class IsoCharacter3DView final : public IsoCharacterView, public IIsoCharacter3DView, public IRootMotionReceiver {
public:
    static void DescribeFields(FieldList& fields);

    void setRotation(const Quat& rotation) override;
    void OnRootMotion(const Vec3& deltaPosition, const Quat& deltaRotation) override;

private:
    Ref<IAnimator> GetAnimator() override;
    void OnLateUpdate() override;
    void DoManagedDispose() override;

    Ref<IEngineAnimator> _engineAnimator;
    Ref<ISkeletalAnimator> _figure;
};

}  // namespace calverin
