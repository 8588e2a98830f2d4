// A timeline of tweens, pauses and callbacks that plays as one tween.
#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace platform {

/// Members are reached in the order of their start times, and those of one time in the order added, however far a step
/// jumps. The sequence's ease, linear unless set, bends its own time, on top of its members' eases.
///
/// A member must be new and of finite length, and is added before the sequence starts or joins another. Killing a
/// member, or its target, leaves the rest of the sequence to play.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0, Ease::Linear) {}

    /// After everything placed so far.
    Ref<Sequence> Append(Ref<Tween> tween);
    /// Together with what was appended last.
    Ref<Sequence> Join(Ref<Tween> tween);
    Ref<Sequence> Insert(float atSeconds, Ref<Tween> tween);

    Ref<Sequence> AppendInterval(float seconds);
    /// A callback runs each time the timeline reaches it going forwards.
    Ref<Sequence> AppendCallback(const Action& callback);
    Ref<Sequence> InsertCallback(float atSeconds, const Action& callback);

private:
    struct Member {
        double start;
        Ref<Tween> tween;
    };

    Ref<Sequence> Place(double start, Ref<Tween> tween);
    void PlayForwardsTo(double time);
    void PlayBackwardsTo(double time);

    void DoApply(double progress) override;
    void DoUndo() override;
    void DoRetire() override;

    /// Sorted by start.
    std::vector<Member> _members;
    double _lastAppendedAt = 0;
    double _shownTime = 0;
};

}  // namespace platform
