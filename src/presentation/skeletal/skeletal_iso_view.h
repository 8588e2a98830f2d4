// An iso view that plays named skeletal animations towards its own direction, and replays its loop when it turns.
#pragma once

#include <optional>

#include "presentation/skeletal/skeletal_director.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

/// Fields: skeletonProvider, omitSkeletonProviderCheck. It plays once it has started, which is before its first frame
/// or when it is activated; a frame asked for earlier is shown then.
class SkeletalAnimatedIsoView : public IsoView, public virtual IAnimatedView, public AnimationEventRelay {
public:
    static void DescribeFields(FieldList& fields);

    /// Empty before the start and without a provider.
    Ref<SkeletalDirector> skeletalDirector();
    void setSkeletalDirector(Ref<SkeletalDirector> director) { _director = std::move(director); }
    void SetSkeletonProvider(Ref<ISkeletalSkeletonProvider> provider) { _skeletonProvider = std::move(provider); }
    void SetOmitSkeletonProviderCheck(bool value) { _omitSkeletonProviderCheck = value; }

    void setIsoDirection(IsoDirection direction) override;

    std::string currentAnimationName() const override;
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override;
    bool HasAnimation(std::string_view animationName) override;

    std::string ToString() const override { return DefaultToString("SkeletalAnimatedIsoView"); }

protected:
    void OnStart() override;
    void ActiveDidChange() override;
    void DoManagedDispose() override;

private:
    struct Frame {
        std::string animationName;
        float animationPosition;
    };

    Ref<SkeletalDirector> RequireDirector();
    std::string NameOrSingle(std::string_view animationName);

    Ref<ISkeletalSkeletonProvider> _skeletonProvider;
    Ref<SkeletalDirector> _director;
    bool _omitSkeletonProviderCheck = false;
    bool _isStarted = false;
    /// Empty unless a loop plays.
    std::string _currentLoop;
    IsoDirection _lastDirection = IsoDirection::None;
    std::optional<Frame> _frameOnStart;
};

}  // namespace calverin
