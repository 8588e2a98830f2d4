/*
 * Lays members out on a timeline and plays it by seeking them to their own local times. The
 * building methods all end in `Place`, which keeps the list sorted and stretches `_loopSeconds`,
 * the length that the base class plays. `DoApply` compares the new time with the one last shown to
 * choose the direction.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/exceptions.h"
#include "platform/tween/value_tweens.h"

namespace platform {

Ref<Sequence> Sequence::Append(Ref<Tween> tween) {
    // The old end becomes the start that later `Join` calls share; `Insert` leaves it alone.
    _lastAppendedAt = _loopSeconds;
    return Join(std::move(tween));
}

Ref<Sequence> Sequence::Join(Ref<Tween> tween) {
    return Place(_lastAppendedAt, std::move(tween));
}

Ref<Sequence> Sequence::Insert(float atSeconds, Ref<Tween> tween) {
    return Place(atSeconds > 0 ? atSeconds : 0, std::move(tween));
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    return Append(TweenDelay(seconds));
}

Ref<Sequence> Sequence::AppendCallback(const Action& callback) {
    return Append(TweenDelay(0)->OnComplete(callback));
}

Ref<Sequence> Sequence::InsertCallback(float atSeconds, const Action& callback) {
    return Insert(atSeconds, TweenDelay(0)->OnComplete(callback));
}

Ref<Sequence> Sequence::Place(double start, Ref<Tween> tween) {
    Require(tween, "tween");
    if (_state != State::Paused || _hasStarted) {
        throw InvalidOperationException("A sequence that has started or joined another cannot be changed.");
    }
    if (tween.get() == this || tween->_state != State::Paused || tween->_hasStarted) {
        throw ArgumentException("Only a new tween can be added to a sequence.", "tween");
    }
    if (std::isinf(tween->totalSeconds())) {
        throw ArgumentException("A tween that loops without end cannot be added to a sequence.", "tween");
    }
    tween->_state = State::Nested;
    _loopSeconds = std::max(_loopSeconds, start + tween->totalSeconds());
    const auto startsLater = [start](const Member& member) { return member.start > start + kTimeTolerance; };
    _members.insert(std::find_if(_members.begin(), _members.end(), startsLater), {start, std::move(tween)});
    return Self(this);
}

void Sequence::DoApply(double progress) {
    // An ease that overshoots is held at the ends. With members of 1 and 2 seconds appended,
    // progress 0.5 is time 1.5: the first is sought to 1.5 and completes, the second to 0.5.
    const double time = std::clamp(progress, 0.0, 1.0) * _loopSeconds;
    if (time >= std::exchange(_shownTime, time)) {
        PlayForwardsTo(time);
    } else {
        PlayBackwardsTo(time);
    }
}

void Sequence::PlayForwardsTo(double time) {
    for (const auto& [start, tween] : _members) {
        if (start > time + kTimeTolerance || !isUnderWay()) {
            return;
        }
        tween->Seek(time - start);
    }
}

// Latest first, so that of two members changing the same value the earlier one writes last.
// Undoing a member also readies its callbacks for the next way forwards.
void Sequence::PlayBackwardsTo(double time) {
    for (auto member = _members.rbegin(); member != _members.rend() && isUnderWay(); ++member) {
        if (member->start > time + kTimeTolerance) {
            member->tween->Undo();
        } else {
            member->tween->Seek(time - member->start);
        }
    }
}

void Sequence::DoUndo() {
    _shownTime = 0;
    for (auto member = _members.rbegin(); member != _members.rend(); ++member) {
        member->tween->Undo();
    }
}

void Sequence::DoRetire() {
    // The members stay listed: a rewind after the kill needs them, and the kill may come from a
    // callback while the list is being walked.
    for (const Member& member : _members) {
        member.tween->Kill();
    }
}

}  // namespace platform
