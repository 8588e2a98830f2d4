/*
 * Turns bools, floats and triggers into plays on a director that exists only from DoStart on. A
 * change of the bools or the direction can lead to PlayLoop, which logs a failed play and returns
 * false, while triggers go through PlayTrigger and are answered in OnTriggerAnimationCompleted.
 * The director may give that answer inside the very call that replaces a trigger, so
 * _activeTrigger, _unansweredPlays and _isTriggerInterrupting have to be up to date before it is
 * called. Variant and floats can be set before the start; setting a bool or a trigger needs the
 * director.
 */
#include "presentation/skeletal/skeletal_animator.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/scene/fields.h"
#include "support/log/object_path.h"

namespace calverin {
namespace {

constexpr const char* kDefaultAnimation = "Idle";
constexpr std::string_view kWalkAnimation = "Walk";
constexpr std::string_view kWalkSpeedParam = "WalkSpeedMultiplier";

}  // namespace

void SkeletalAnimator::DescribeFields(FieldList& fields) {
    fields.Add("skeletonProvider", &SkeletalAnimator::_skeletonProvider);
}

void SkeletalAnimator::setSkeletonVariant(std::string_view variant) {
    _skeletonVariant = variant;
    if (_director) {
        _director->setCurrentSkeletonVariant(_skeletonVariant);
    }
}

bool SkeletalAnimator::GetBool(std::string_view paramName) const {
    return std::find(_boolParams.begin(), _boolParams.end(), paramName) != _boolParams.end();
}

// Setting moves the name to the end without duplicating it, and clearing replays only if that name
// was last and no trigger is active. From [Walk, Talk], setting Walk gives [Talk, Walk] and plays
// Walk; clearing Talk then changes just the list. Setting a name that is already last returns
// early and so leaves an active trigger running.
void SkeletalAnimator::SetBool(std::string_view paramName, bool value) {
    const bool wasOnTop = !_boolParams.empty() && _boolParams.back() == paramName;
    if (value ? wasOnTop : !GetBool(paramName)) {
        return;
    }
    RequireDirector();
    std::erase(_boolParams, paramName);
    if (value) {
        _boolParams.emplace_back(paramName);
        // A newly set bool ends the active trigger. The flag goes up only if a play is unanswered,
        // or it would be spent on the answer to a later trigger.
        if (!std::exchange(_activeTrigger, {}).empty()) {
            _isTriggerInterrupting = _unansweredPlays > 0;
        }
    } else if (!wasOnTop || !_activeTrigger.empty()) {
        return;
    }
    if (_boolParams.empty()) {
        PlayDefaultOrStop();
    } else {
        PlayCurrentAnimation();
    }
}

float SkeletalAnimator::GetFloat(std::string_view paramName) const {
    const auto found = _floatParams.find(RequireNotEmpty(paramName, "paramName"));
    return found == _floatParams.end() ? 0 : found->second;
}

// An animation that already plays keeps its speed: the walk multiplier is read when a play starts.
void SkeletalAnimator::SetFloat(std::string_view paramName, float value) {
    _floatParams.insert_or_assign(std::string(RequireNotEmpty(paramName, "paramName")), value);
}

void SkeletalAnimator::SetTrigger(std::string_view triggerName, float animationPosition) {
    const std::string trigger = triggerName.empty()
                                    ? IsoViewStateNameGenerator::GetStateName(RequireDirector()->GetSingleAnimation())
                                    : std::string(triggerName);
    if (!HasAnimation(trigger)) {
        throw ArgumentException(Concat("Requested trigger <", trigger, "> hasn't been found for current direction <",
                                       isoDirection(), "> (skeletonVariant=", _skeletonVariant, ")!"),
                                "triggerName");
    }
    CheckTriggerPosition(animationPosition);
    // Set before the play, because the director answers for the old trigger inside it. With A
    // playing, the count is 1; SetTrigger(B) raises it to 2, A's answer takes it back to 1 and
    // lowers the flag, and B stays active.
    _isTriggerInterrupting = _unansweredPlays > 0;
    _activeTrigger = trigger;
    if (!PlayTrigger(trigger, animationPosition)) {
        TriggerPlayFailed(trigger);
    }
}

void SkeletalAnimator::StopTrigger() {
    const std::string trigger = std::exchange(_activeTrigger, {});
    if (trigger.empty()) {
        return;
    }
    _isTriggerInterrupting = true;
    PlayCurrentAnimation();
    // If the loop's start brought the director's answer, the callback has lowered the flag and
    // reported the trigger. A flag still up means that no answer came, as after a trigger that
    // failed to play, so it is reported here.
    if (std::exchange(_isTriggerInterrupting, false)) {
        TriggerInterrupted(trigger);
    }
}

void SkeletalAnimator::SetAnimationState(std::string_view stateName, float animationPosition) {
    CheckAnimationPosition(animationPosition);
    RequireNotEmpty(stateName, "stateName");
    if (_director) {
        _director->SetAnimationPosition(stateName, isoDirection(), false, _skeletonVariant, animationPosition);
    }
}

float SkeletalAnimator::GetAnimationDurationSeconds(std::string_view animationName) {
    if (!_director) {
        throw InvalidOperationException("Unable to retrieve animation duration - Skeletal Director is not set");
    }
    return _director->GetAnimationDuration(animationName, isoDirection(), _skeletonVariant);
}

bool SkeletalAnimator::HasAnimation(std::string_view animationName) {
    return RequireDirector()->HasAnimation(animationName, isoDirection());
}

std::vector<std::string> SkeletalAnimator::GetAnimationNames(const AnimationNameFilter& filter) const {
    std::vector<std::string> names;
    if (_director) {
        for (const std::string& uid : _director->GetAnimationUids()) {
            if (std::string name = IsoViewStateNameGenerator::GetStateName(uid); !filter || filter(name)) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

void SkeletalAnimator::DoStart() {
    if (!_director) {
        _director = Make<SkeletalDirector>(skeletonProvider());
        _director->setCurrentSkeletonVariant(_skeletonVariant);
        _director->setEventDispatcher(Self(this));
    }
    // An unset float reads as 0, which would give Walk a time scale of 0. This also replaces a
    // multiplier set before the start.
    SetFloat(kWalkSpeedParam, 1);
    SetDefaultAnimation();
}

// A trigger finishes in the direction it began in; the loop started after it reads the new one.
void SkeletalAnimator::IsoDirectionDidChange() {
    if (isStarted() && _activeTrigger.empty()) {
        PlayCurrentAnimation();
    }
}

void SkeletalAnimator::DoManagedDispose() {
    if (_director) {
        _director->setEventDispatcher(nullptr);
    }
    DisposeFields(_skeletonProvider, _director);
    _boolParams.clear();
    _floatParams.clear();
    _activeTrigger.clear();
    _isTriggerInterrupting = false;
}

Ref<SkeletalDirector> SkeletalAnimator::RequireDirector() const {
    if (!_director) {
        throw InvalidOperationException("SkeletalDirector is not created (path: " + GetGameObjectPath(object()) + ")");
    }
    return _director;
}

float SkeletalAnimator::SpeedOf(std::string_view animationName) const {
    return animationName == kWalkAnimation ? GetFloat(kWalkSpeedParam) : 1;
}

bool SkeletalAnimator::PlayLoop(const std::string& animationName) {
    const Ref<SkeletalDirector> director = RequireDirector();
    try {
        if (director->HasAnimation(animationName, isoDirection())) {
            director->PlayLoop(animationName, isoDirection(), SpeedOf(animationName), true);
            return true;
        }
        ULog::Error(Concat(*this, ": Animation with name <", animationName, "> and direction <", isoDirection(),
                           "> not found [variant=", director->currentSkeletonVariant(), "]."));
    } catch (const Exception& exception) {
        ULog::Error(Concat(*this, ": Exception on play animation <", animationName, "> and direction <", isoDirection(),
                           ">: ", exception));
    }
    return false;
}

void SkeletalAnimator::PlayCurrentAnimation() {
    // The conditional makes a std::string by value, so PlayLoop works on a copy that survives a
    // callback changing _boolParams during the play.
    PlayLoop(_boolParams.empty() ? kDefaultAnimation : _boolParams.back());
}

bool SkeletalAnimator::SetDefaultAnimation() {
    // Asking first keeps a figure without this animation from being logged as an error;
    // PlayDefaultOrStop then stops it instead.
    return HasAnimation(kDefaultAnimation) && PlayLoop(kDefaultAnimation);
}

void SkeletalAnimator::PlayDefaultOrStop() {
    if (SetDefaultAnimation()) {
        return;
    }
    try {
        _director->Stop();
    } catch (const Exception& exception) {
        ULog::Error(Concat(*this, ": Exception on stop animation exception\n", exception));
    }
}

bool SkeletalAnimator::PlayTrigger(const std::string& triggerName, float animationPosition) {
    ++_unansweredPlays;
    try {
        _director->Play(triggerName, isoDirection(), Bind<&SkeletalAnimator::OnTriggerAnimationCompleted>(this),
                        SpeedOf(triggerName), false, animationPosition);
        return true;
    } catch (const Exception& exception) {
        _unansweredPlays = std::max(_unansweredPlays - 1, 0);
        ULog::Error(Concat(*this, ": Exception on play animation with handler <", triggerName, "> and direction <",
                           isoDirection(), ">: ", exception));
        return false;
    }
}

void SkeletalAnimator::OnTriggerAnimationCompleted(const Result& result) {
    --_unansweredPlays;
    // Lowered before anyone is told, so that a listener can start another trigger from inside the
    // report.
    if (std::exchange(_isTriggerInterrupting, false)) {
        if (!ErrorExtension::IsAnimationInterrupted(result.error())) {
            LogUtil::Error(Concat("Invalid animation result: ", result, ". Expected interrupted."), typeName());
        }
        TriggerInterrupted(result.data().As<std::string>());
    } else if (_director) {
        // The loop starts before the report, so that whatever a listener plays in response
        // replaces the loop and not the reverse.
        _activeTrigger.clear();
        PlayCurrentAnimation();
        TriggerCompleted(result);
    }
}

}  // namespace calverin
