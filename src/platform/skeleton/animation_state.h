// The track on which a skeleton plays one animation at a time, and all that it reports.
#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/tween/playhead.h"

namespace platform {

class TrackEntry;

/// Raised first on the entry concerned, then on its state.
struct TrackEvents {
    Event<const Ref<TrackEntry>&> started;
    /// All of a step's keyed events are delivered, in order, even when one of them replaces the entry.
    Event<const Ref<TrackEntry>&, const KeyedEvent&> keyed;
    /// After the keyed events of that round: once at the end, or at the end of every round of a loop.
    Event<const Ref<TrackEntry>&> completed;
    /// Inside the call that replaces or empties the track, when the new entry is already current.
    Event<const Ref<TrackEntry>&> interrupted;
    /// Straight after `interrupted`; nothing else is completed or interrupted on this entry.
    Event<const Ref<TrackEntry>&> ended;
};

/// One play of an animation. A completed entry holds its last pose until it is replaced.
class TrackEntry final : public virtual Object {
public:
    /// The name of what plays while an emptied track fades to rest.
    static constexpr std::string_view kEmptyName = "<empty>";

    TrackEntry(Ref<SkeletonData> data, const SkeletonClip& animation, bool loop);

    const SkeletonClip& animation() const { return _animation; }
    bool loop() const { return _loop; }
    float animationEnd() const { return _animation.duration; }

    /// Seconds into the current round.
    float trackTime() const { return _playhead.time(); }
    /// The events before `time` are skipped.
    void setTrackTime(float time) { _playhead.SkipTo(time); }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    /// Seconds, whatever the time scale, over which the pose that this entry replaced fades out.
    float mixDuration() const { return _mixDuration; }
    void setMixDuration(float seconds) { _mixDuration = seconds; }

    /// For those who subscribe late: a callback may have replaced the entry before `SetAnimation` returned it.
    bool isComplete() const { return _playhead.isFinished(); }
    bool isInterrupted() const { return _isInterrupted; }

    TrackEvents& events() { return _events; }

private:
    friend class AnimationState;

    /// Keeps `_animation` alive.
    Ref<SkeletonData> _data;
    const SkeletonClip& _animation;
    bool _loop;
    Playhead _playhead;
    float _timeScale = 1;
    float _mixDuration;
    float _mixTime = 0;
    bool _isInterrupted = false;
    TrackEvents _events;
};

class Skeleton;

/// Any of its operations may be called from any of its callbacks.
class AnimationState final : public virtual Object {
public:
    explicit AnimationState(Ref<Skeleton> skeleton);

    const Ref<Skeleton>& skeleton() const { return _skeleton; }
    /// Interrupts what plays, and keeps the subscribers.
    void SetSkeleton(Ref<Skeleton> skeleton);

    /// Empty while nothing plays.
    const Ref<TrackEntry>& current() const { return _current; }
    /// Shows from the next update on, mixed in over the data's default time. Throws for an unknown name.
    Ref<TrackEntry> SetAnimation(std::string_view name, bool loop);
    /// Returns to the rest pose, from the next update on.
    void SetEmptyAnimation(float mixSeconds);

    /// Poses the skeleton `seconds` later, then reports what was passed.
    void Update(float seconds);
    /// Poses the skeleton, leaving all reports to the next update.
    void ShowPose();

    TrackEvents& events() { return _events; }

private:
    using Report = Event<const Ref<TrackEntry>&> TrackEvents::*;

    Ref<TrackEntry> Start(const SkeletonClip& animation, bool loop, float mixSeconds);
    void Replace(Ref<TrackEntry> entry);
    void ReportSweeps(const Ref<TrackEntry>& entry);
    void Raise(Report report, const Ref<TrackEntry>& entry);

    Ref<Skeleton> _skeleton;
    Ref<TrackEntry> _current;
    /// What an update last showed, and what the current entry fades in from; without bones when there is none.
    Pose _pose;
    Pose _mixFrom;
    TrackEvents _events;
};

}  // namespace platform
