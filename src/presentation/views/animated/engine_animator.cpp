/*
 * Drives a platform Animator through triggers and learns that a play has ended from an event that
 * DoStart adds at the end of each clip that does not loop. The one trigger being played is kept in
 * _currentTrigger until its clip completes, StopTrigger is called or another trigger replaces it,
 * and the receiver is told of each of these. Methods that need the animator ready get it from
 * StartedAnimator, which starts it on demand while the object is active.
 */
#include "presentation/views/animated/engine_animator.h"

#include <cctype>
#include <span>

#include "platform/host/engine.h"

namespace calverin {
namespace {

constexpr char kSuffixSeparator = '_';
constexpr std::string_view kStopTrigger = "Stop";
constexpr const char* kCompleteFunction = "CompleteAnimation";
constexpr const char* kCustomEventFunction = "HandleCustomEvent";

// Ignores case and whatever follows the first underscore in the state name: "Open_Fast" is cut to
// "Open" and matches a clip named "open". The clip's name is compared whole, so a clip named
// "Open_Fast" does not match. The characters are taken as unsigned because std::tolower is
// undefined for negative values.
bool IsClipOf(const AnimationClip& clip, std::string_view stateName) {
    const std::string_view name = stateName.substr(0, stateName.find(kSuffixSeparator));
    return std::equal(name.begin(), name.end(), clip.name.begin(), clip.name.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::span<const AnimationClip> ClipsOf(const Ref<Animator>& animator) {
    return animator && animator->stateMachine() ? std::span(animator->stateMachine()->clips())
                                                : std::span<const AnimationClip>();
}

std::string GetSingleTrigger(const Animator& animator) {
    std::vector<std::string> triggers;
    if (animator.stateMachine()) {
        for (const AnimatorParameter& parameter : animator.stateMachine()->parameters()) {
            // The stop trigger is no animation and does not count: "Open" and "Stop" give "Open",
            // while "Open", "Close" and "Stop" throw, as does having no trigger at all.
            if (parameter.type == ParameterType::Trigger && parameter.name != kStopTrigger) {
                triggers.push_back(parameter.name);
            }
        }
    }
    if (triggers.size() != 1) {
        throw InvalidOperationException(
            "You can pass null only if animations has 1 item. More then 1 item has been found.");
    }
    return triggers.front();
}

}  // namespace

float EngineAnimator::GetFloat(std::string_view paramName) const {
    RequireNotEmpty(paramName, "paramName");
    // Does not start the animator, so the value is 0 until something else has.
    return _animator ? _animator->GetFloat(paramName) : 0;
}

void EngineAnimator::SetFloat(std::string_view paramName, float value) {
    RequireNotEmpty(paramName, "paramName");
    RequireAnimator()->SetFloat(paramName, value);
}

void EngineAnimator::SetTrigger(std::string_view triggerName, float animationPosition) {
    CheckTriggerPosition(animationPosition);
    const Ref<Animator> animator = RequireAnimator();
    // The position and the name are checked before the current play is interrupted, so a refused
    // request leaves that play running.
    const std::string trigger = ResolveTrigger(triggerName);
    CurrentTriggerInterrupted();
    // A stop request that no transition has used up could otherwise end the new play.
    if (animator->HasParameter(kStopTrigger, ParameterType::Trigger)) {
        animator->ResetTrigger(kStopTrigger);
    }
    // Set before the animator moves, because advancing it below may reach the end of the clip, and
    // a completion without a current trigger is ignored.
    _currentTrigger = trigger;
    animator->SetTrigger(trigger);
    if (animationPosition >= 0) {
        AdvanceTo(*animator, animationPosition);
    }
}

void EngineAnimator::StopTrigger() {
    // With nothing playing the stop trigger is not raised, so it cannot linger and affect a later
    // play.
    if (!_currentTrigger.empty()) {
        RequireAnimator()->SetTrigger(kStopTrigger);
        CurrentTriggerInterrupted();
    }
}

void EngineAnimator::SetAnimationState(std::string_view stateName, float animationPosition) {
    CheckAnimationPosition(animationPosition);
    if (stateName.empty()) {
        throw ArgumentNullException("stateName");
    }
    // Without an animator, as on an inactive object that was never started, the call does nothing.
    // The current trigger is not changed.
    if (const Ref<Animator> animator = StartedAnimator()) {
        animator->Play(stateName);
        AdvanceTo(*animator, animationPosition);
    }
}

float EngineAnimator::GetAnimationDurationSeconds(std::string_view animationName) {
    if (animationName.empty()) {
        throw ArgumentNullException("animationName");
    }
    const std::span<const AnimationClip> clips = ClipsOf(StartedAnimator());
    // Searched from the end, so when several clips match the name, the last one gives the
    // duration.
    const auto clip = std::find_if(clips.rbegin(), clips.rend(),
                                   [&](const AnimationClip& candidate) { return IsClipOf(candidate, animationName); });
    if (clip == clips.rend()) {
        throw InvalidOperationException(Concat("Unable to retrieve animation duration: ", animationName));
    }
    return clip->length;
}

bool EngineAnimator::HasAnimation(std::string_view animationName) {
    // Looks for a trigger parameter with exactly this name, not for a clip.
    return RequireAnimator()->HasParameter(animationName, ParameterType::Trigger);
}

std::vector<std::string> EngineAnimator::GetAnimationNames(const AnimationNameFilter& filter) const {
    std::vector<std::string> names;
    // Reads the animator without starting it, so the list is empty before the start. An empty
    // filter lets every name through.
    for (const AnimationClip& clip : ClipsOf(_animator)) {
        if (!filter || filter(clip.name)) {
            names.push_back(clip.name);
        }
    }
    return names;
}

// Custom events are passed on whatever is playing. A completion counts only if its clip matches
// the current trigger, so the end of some other clip does not finish the play.
void EngineAnimator::OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) {
    if (event.functionName == kCustomEventFunction) {
        CustomAnimationDispatched(event.stringParameter);
    } else if (event.functionName == kCompleteFunction && !_currentTrigger.empty() && IsClipOf(clip, _currentTrigger)) {
        // Cleared before the report, so that a play started by the receiver does not find this
        // trigger and report it as interrupted.
        _currentTrigger.clear();
        TriggerCompleted(Result());
    }
}

void EngineAnimator::DoStart() {
    _animator = GetComponent<Animator>();
    const std::span<const AnimationClip> clips = ClipsOf(_animator);
    for (size_t index = 0; index < clips.size(); ++index) {
        // Looping clips get no completion event, so a trigger that leads to one stays current
        // until it is stopped or replaced.
        if (!clips[index].isLooping) {
            _animator->stateMachine()->AddEvent(index, {clips[index].length, kCompleteFunction, {}});
        }
    }
}

void EngineAnimator::DoManagedDispose() {
    _animator = nullptr;
    _currentTrigger.clear();
}

Ref<Animator> EngineAnimator::StartedAnimator() {
    // An inactive object is not started; the caller gets what an earlier start found, or nothing.
    if (object().isActiveSelf()) {
        Start();
    }
    return _animator;
}

Ref<Animator> EngineAnimator::RequireAnimator() {
    if (!StartedAnimator()) {
        throw InvalidOperationException(ToString() + " - Animator is not set");
    }
    return _animator;
}

std::string EngineAnimator::ResolveTrigger(std::string_view triggerName) {
    if (triggerName.empty()) {
        return GetSingleTrigger(*RequireAnimator());
    }
    if (!HasAnimation(triggerName)) {
        throw ArgumentException(Concat("Requested trigger <", triggerName, "> hasn't been found!"), "triggerName");
    }
    return std::string(triggerName);
}

void EngineAnimator::CurrentTriggerInterrupted() {
    // The name is taken out first, so a play started by the receiver finds no current trigger. The
    // animator is present here, since a trigger is recorded only after RequireAnimator and
    // disposal clears both. Resetting the trigger keeps an unused request from firing later.
    if (const std::string trigger = std::exchange(_currentTrigger, {}); !trigger.empty()) {
        _animator->ResetTrigger(trigger);
        TriggerInterrupted(trigger);
    }
}

// Frame by frame, so that transitions and events on the way take effect. It ends one frame past the position.
void EngineAnimator::AdvanceTo(Animator& animator, float position) const {
    // Lets a pending transition take effect, so that the length read below is that of the state
    // now playing.
    animator.Update(0);
    if (position <= 0) {
        return;
    }
    // With a length of 2, a position of 0.55 and a frame of 0.25, the goal is 1.1. Five updates
    // bring elapsed to 1.25, and the last update adds 0.25 + 1.1 - 1.25 = 0.1, for 1.35 in all,
    // which is the goal plus one frame.
    const float goal = animator.currentStateLength() * position;
    // The lower bound of 1 prevents a division by zero, or a negative frame that would keep the
    // loop from ending.
    const float frame = 1.0f / static_cast<float>(std::max(engine().time().targetFrameRate(), 1));
    float elapsed = 0;
    for (; elapsed < goal; elapsed += frame) {
        animator.Update(frame);
    }
    // Not negative, because the loop stops less than one frame past the goal.
    animator.Update(frame + goal - elapsed);
}

}  // namespace calverin
