/*
 * Plays one animation at a time on a skeleton and fades into it from the pose that was showing
 * when it started. `Replace` copies `_pose` to `_mixFrom`, and `ShowPose` blends back towards that
 * copy until the mix is over; a `_mixFrom` without bones means that no mix runs. `Update` moves
 * the playhead, shows the pose and only then reports events. Listeners may start another animation
 * from within an event, so the entry and the state are held by references meanwhile.
 */
#include "platform/skeleton/animation_state.h"

#include <cmath>
#include <utility>

#include "base/exceptions.h"
#include "platform/skeleton/skeleton.h"

namespace platform {
namespace {

// One shared instance, which `Update` recognises by its address, not its name.
const SkeletonClip& EmptyClip() {
    static const SkeletonClip clip = [] {
        SkeletonClip empty;
        empty.name = TrackEntry::kEmptyName;
        return empty;
    }();
    return clip;
}

/// Moves `pose` back towards `from` by `weight`. Attachments cannot be blended, and stay those of `pose`.
void BlendBack(Pose& pose, const Pose& from, float weight) {
    // Both poses are indexed by the size of `pose`, so they must come from the same skeleton.
    for (size_t index = 0; index < pose.bones.size(); ++index) {
        Placement& bone = pose.bones[index];
        const Placement& before = from.bones[index];
        for (const auto channel : {&Placement::x, &Placement::y, &Placement::scaleX, &Placement::scaleY}) {
            bone.*channel += (before.*channel - bone.*channel) * weight;
        }
        // Takes the shorter way round: from 350 back towards 10 the difference of -340 becomes 20,
        // so half the weight gives 360, not 180.
        bone.rotation += std::remainder(before.rotation - bone.rotation, 360.0f) * weight;
    }
    for (size_t index = 0; index < pose.slots.size(); ++index) {
        pose.slots[index].color = Lerp(pose.slots[index].color, from.slots[index].color, weight);
    }
}

}  // namespace

TrackEntry::TrackEntry(Ref<SkeletonData> data, const SkeletonClip& animation, bool loop)
    : _data(std::move(data)),
      _animation(animation),
      _loop(loop),
      _playhead(animation.duration, loop),
      _mixDuration(_data->defaultMix()) {}

AnimationState::AnimationState(Ref<Skeleton> skeleton) : _skeleton(std::move(skeleton)) {}

void AnimationState::SetSkeleton(Ref<Skeleton> skeleton) {
    _skeleton = std::move(skeleton);
    // Cleared before `Replace` copies it, or the next animation would fade from a pose of the
    // former skeleton.
    _pose = {};
    Replace(nullptr);
}

Ref<TrackEntry> AnimationState::SetAnimation(std::string_view name, bool loop) {
    const SkeletonData& data = *_skeleton->data();
    const SkeletonClip* animation = data.FindAnimation(name);
    if (!animation) {
        // Thrown before anything is replaced, so the current animation plays on.
        throw ArgumentException("Animation not found: " + std::string(name), "name");
    }
    return Start(*animation, loop, data.defaultMix());
}

void AnimationState::SetEmptyAnimation(float mixSeconds) {
    Start(EmptyClip(), false, mixSeconds);
}

Ref<TrackEntry> AnimationState::Start(const SkeletonClip& animation, bool loop, float mixSeconds) {
    Ref<TrackEntry> entry = Make<TrackEntry>(_skeleton->data(), animation, loop);
    entry->setMixDuration(mixSeconds);
    Replace(entry);
    return entry;
}

void AnimationState::Replace(Ref<TrackEntry> entry) {
    const Ref<AnimationState> self = Self(this);
    // This is the pose as last shown, blend included, so interrupting a fade causes no jump.
    _mixFrom = _pose;
    if (const Ref<TrackEntry> replaced = std::exchange(_current, entry)) {
        replaced->_isInterrupted = true;
        Raise(&TrackEvents::interrupted, replaced);
        Raise(&TrackEvents::ended, replaced);
    }
    // A listener above may have started another animation; `entry` is then no longer current, and
    // its start is not announced.
    if (entry && entry == _current) {
        Raise(&TrackEvents::started, entry);
    }
}

void AnimationState::Update(float seconds) {
    const Ref<TrackEntry> entry = _current;
    const bool isMixing = !_mixFrom.bones.empty();
    // A finished animation is still updated while its mix runs, or the fade would freeze halfway.
    if (!entry || (entry->isComplete() && !isMixing)) {
        return;
    }
    const Ref<AnimationState> self = Self(this);
    entry->_playhead.Advance(seconds * entry->timeScale());
    // The mix runs in unscaled seconds: `timeScale` changes the playhead's speed, not the length
    // of the fade.
    entry->_mixTime += seconds;
    ShowPose();
    if (&entry->animation() != &EmptyClip()) {
        ReportSweeps(entry);
    } else if (_mixFrom.bones.empty()) {
        // Nothing is faded from at the next play, as on a track that has never played.
        _current = nullptr;
        _pose.bones.clear();
    }
}

void AnimationState::ShowPose() {
    if (!_current) {
        return;
    }
    const TrackEntry& entry = *_current;
    _pose = _skeleton->data()->restPose();
    entry.animation().Apply(entry.trackTime(), _pose);
    // Ending the mix here also keeps a `mixDuration` of 0 from reaching the division below.
    if (entry._mixTime + kTimeTolerance >= entry.mixDuration()) {
        _mixFrom.bones.clear();
    }
    if (!_mixFrom.bones.empty()) {
        // At 0.05 s of a 0.2 s mix, the weight of the old pose is 0.75.
        BlendBack(_pose, _mixFrom, 1 - entry._mixTime / entry.mixDuration());
    }
    _skeleton->SetPose(_pose);
}

void AnimationState::ReportSweeps(const Ref<TrackEntry>& entry) {
    while (const auto sweep = entry->_playhead.NextSweep()) {
        for (const KeyedEvent& event : entry->animation().events) {
            if (sweep->Contains(event.time)) {
                entry->events().keyed.Raise(entry, event);
                _events.keyed.Raise(entry, event);
            }
        }
        // An entry replaced by a keyed listener still reports its remaining keyed events, but not
        // its completion.
        if (sweep->reachesEnd && !entry->isInterrupted()) {
            Raise(&TrackEvents::completed, entry);
        }
    }
}

void AnimationState::Raise(Report report, const Ref<TrackEntry>& entry) {
    (entry->events().*report).Raise(entry);
    (_events.*report).Raise(entry);
}

}  // namespace platform
