/*
 * Plays animations by name on a skeletal view, passing the view's own direction to the director
 * with each request. The director is made on first use, once the view has started and has a
 * provider; before that a requested still frame is stored for the start, while the play calls
 * throw unless a director was set from outside. The name of a running loop is remembered so that a
 * turn can restart it; one-shot plays, still frames and Stop forget it.
 */
#include "presentation/skeletal/skeletal_iso_view.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/scene/fields.h"

namespace calverin {

void SkeletalAnimatedIsoView::DescribeFields(FieldList& fields) {
    IsoView::DescribeFields(fields);
    fields.Add("skeletonProvider", &SkeletalAnimatedIsoView::_skeletonProvider);
    fields.Add("omitSkeletonProviderCheck", &SkeletalAnimatedIsoView::_omitSkeletonProviderCheck);
}

Ref<SkeletalDirector> SkeletalAnimatedIsoView::skeletalDirector() {
    // Tried again on each call while there is no director, so a provider set after the start is
    // still picked up. A director given through setSkeletalDirector is returned as it is, even
    // before the start.
    if (!_director && _isStarted && _skeletonProvider) {
        _director = Make<SkeletalDirector>(_skeletonProvider);
        _director->setEventDispatcher(Self(this));
    }
    return _director;
}

void SkeletalAnimatedIsoView::setIsoDirection(IsoDirection direction) {
    IsoView::setIsoDirection(direction);
    // The exchange stores the new direction and yields the old one, so setting the same direction
    // twice does not restart the loop. Only the name is remembered, so the replay uses the default
    // speed, mixing and position.
    if (std::exchange(_lastDirection, direction) != direction && !_currentLoop.empty()) {
        PlayLoop(_currentLoop);
    }
}

std::string SkeletalAnimatedIsoView::currentAnimationName() const {
    // Reads the field and not skeletalDirector(), so asking for the name never creates a director.
    return _director ? _director->currentAnimationName() : std::string();
}

float SkeletalAnimatedIsoView::GetAnimationDurationSeconds(std::string_view animationName) {
    if (!skeletalDirector()) {
        throw InvalidOperationException("Unable to retrieve animation duration - Skeletal Director is not set");
    }
    return _director->GetAnimationDuration(NameOrSingle(animationName), isoDirection());
}

void SkeletalAnimatedIsoView::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                   float animationPosition) {
    Play(animationName, nullptr, speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalAnimatedIsoView::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                                   bool ignoreMixing, float animationPosition) {
    const std::string name = NameOrSingle(animationName);
    _currentLoop.clear();
    RequireDirector()->Play(name, isoDirection(), onPlayDidComplete, speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalAnimatedIsoView::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                       float animationPosition) {
    // Fetched before _currentLoop is written, so a call that throws for want of a director leaves
    // no loop for a later turn to replay.
    const Ref<SkeletalDirector> director = RequireDirector();
    _currentLoop = NameOrSingle(animationName);
    director->PlayLoop(_currentLoop, isoDirection(), speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalAnimatedIsoView::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    CheckAnimationPosition(animationPosition);
    if (const Ref<SkeletalDirector> director = skeletalDirector()) {
        const std::string name = NameOrSingle(animationName);
        _currentLoop.clear();
        director->SetAnimationPosition(name, isoDirection(), false, {}, animationPosition);
    } else if (!_isStarted) {
        // The name is kept unresolved, since an empty one needs a director to be looked up;
        // OnStart passes it through this method again.
        _frameOnStart = Frame{std::string(animationName), animationPosition};
    }
}

void SkeletalAnimatedIsoView::Stop() {
    _currentLoop.clear();
    if (_director) {
        _director->Stop();
    }
}

bool SkeletalAnimatedIsoView::HasAnimation(std::string_view animationName) {
    return RequireDirector()->HasAnimation(animationName, isoDirection());
}

void SkeletalAnimatedIsoView::OnStart() {
    // ActiveDidChange can call this as well as the regular start, so only the first call does the
    // work.
    if (std::exchange(_isStarted, true)) {
        return;
    }
    if (!_omitSkeletonProviderCheck && !_skeletonProvider) {
        ULog::Error("Skeleton provider is not set!");
    }
    _lastDirection = isoDirection();
    if (!_frameOnStart) {
        return;
    }
    if (skeletalDirector()) {
        const Frame frame = *std::exchange(_frameOnStart, std::nullopt);
        SetAnimationPosition(frame.animationName, frame.animationPosition);
    } else {
        ULog::Error("skeletalDirector is null on start");
    }
}

void SkeletalAnimatedIsoView::ActiveDidChange() {
    if (isSelfActive()) {
        OnStart();
    }
}

void SkeletalAnimatedIsoView::DoManagedDispose() {
    // The base may activate the object, which must not start a view that has no provider any more.
    _isStarted = true;
    DisposeField(_skeletonProvider);
    ClearEventListeners();
    // Director and loop name go before the base disposal, so a turn or a Stop during it finds
    // nothing to replay or call.
    _director = nullptr;
    _currentLoop.clear();
    IsoView::DoManagedDispose();
}

Ref<SkeletalDirector> SkeletalAnimatedIsoView::RequireDirector() {
    if (!skeletalDirector()) {
        throw InvalidOperationException("Skeletal animation is not set");
    }
    return _director;
}

std::string SkeletalAnimatedIsoView::NameOrSingle(std::string_view animationName) {
    return animationName.empty() ? IsoViewStateNameGenerator::GetStateName(RequireDirector()->GetSingleAnimation())
                                 : std::string(animationName);
}

}  // namespace calverin
