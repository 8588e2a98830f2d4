#include "story/location/life/random_action_task.h"

#include "app/time/time_controller.h"
#include "base/timed_wait.h"
#include "localization/lang.h"
#include "presentation/animation/animation_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/life/life_simulation_task_factory.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/character_view/iso_character_view.h"
#include "story/script/dialog/speech.h"
#include "support/random/random_generator.h"

namespace calverin {

void ForgetEndedTimeouts(AnimationTimeouts& timeouts, std::int64_t now, std::int64_t periodMilliseconds) {
    const DateTime clock = DateTime::FromUnixMilliseconds(now);
    const TimeSpan period = TimeSpan::FromMilliseconds(static_cast<double>(periodMilliseconds));
    for (auto timeout = timeouts.begin(); timeout != timeouts.end();) {
        const TimedWait rest = TimedWait{DateTime::FromUnixMilliseconds(timeout->second), period}.ReadBy(clock);
        timeout->second = rest.due.unixMilliseconds();
        timeout = rest.IsOverBy(clock) ? timeouts.erase(timeout) : std::next(timeout);
    }
}

void RandomActionTask::Setup(std::string characterUid, int timeSeconds, AnimationTimeouts& animationTimeouts,
                             Ref<SpeechClouds> speechClouds) {
    _characterUid = std::move(characterUid);
    _timeSeconds = timeSeconds;
    _animationTimeouts = &animationTimeouts;
    _speechClouds = std::move(speechClouds);
    SetupComplete();
}

void RandomActionTask::DoExecuteIfSetup() {
    _timer = _timeController.CreateCountDownTimer(_timeSeconds, "RandomAction for " + _characterUid);
    _timer->AddOnCompleteCallback(Bind<&RandomActionTask::OnPauseOver>(this));
}

void RandomActionTask::DoInterrupt() {
    if (const Ref<ITimer> timer = std::exchange(_timer, nullptr)) {
        timer->Dispose();
    }
}

void RandomActionTask::DoManagedDispose() {
    _animationTimeouts = nullptr;
    _speechClouds = nullptr;
}

void RandomActionTask::OnPauseOver() {
    _timer = nullptr;
    if (!isWorkingPhase()) {
        return;
    }
    const Ref<IIsoCharacterView> view = FindCharacterView(_sceneViewController.view(), _characterUid);
    if (!view) {
        FailWith(LocationLifeSimulationErrorCode::VIEW_NOT_FOUND, "Character view not found!",
                 Lang::animationErrorPlayFailedMsg);
    } else if (const Ref<ICharacter> character = _characterController.GetCharacter(_characterUid)) {
        Act(character, *view);
    } else {
        FailWith(LocationLifeSimulationErrorCode::UNKNOWN, "Character not found!", Lang::animationErrorPlayFailedMsg);
    }
}

// Every speech is as likely as every gesture.
void RandomActionTask::Act(const Ref<ICharacter>& character, IIsoCharacterView& view) {
    const Ref<IInvestigation>& investigation = _investigationController.investigation();
    const int speechCount = character->isPlayerCharacter() && investigation ? investigation->GetSpeechCount() : 0;
    const std::vector<std::string> animations = GetAvailableAnimations(view);
    const int total = speechCount + static_cast<int>(animations.size());
    if (total < 1) {
        EndBeat();
    } else if (const int choice = RandomGenerator::Shared().Next(total); choice < speechCount) {
        Speak(character);
    } else {
        _animationName = animations[choice - speechCount];
        ExecuteChildTask(_animationController.CreatePlayRandomTask(character, _animationName),
                         Bind<&RandomActionTask::OnPlayRandomAnimationComplete>(this));
    }
}

std::vector<std::string> RandomActionTask::GetAvailableAnimations(IIsoCharacterView& view) {
    // The gesture of a hidden character would never end.
    if (IsCharacterLocked(_sceneViewController.view(), _characterUid) || !view.isActiveInHierarchy()) {
        return {};
    }
    ForgetEndedTimeouts(*_animationTimeouts, now(), ANIMATION_REPEAT_TIMEOUT_MILLISECONDS);
    std::vector<std::string> names = view.GetRandomAnimationNames();
    std::erase_if(
        names, [&](const std::string& name) { return !view.HasAnimation(name) || _animationTimeouts->contains(name); });
    return names;
}

void RandomActionTask::Speak(const Ref<ICharacter>& character) {
    if (const Ref<ISpeech> speech = _investigationController.investigation()->GetSpeech()) {
        ExecuteChildTask(_taskFactory.ShowCharacterSpeech(character, speech->localizedPhrases(), _speechClouds),
                         Bind<&RandomActionTask::EndBeat>(this));
    } else {
        EndBeat();
    }
}

// A gesture that something else cut short, by taking the character over, is no fault; it counts as played all the same.
void RandomActionTask::OnPlayRandomAnimationComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error() && !result.isInterrupted()) {
        LogError(ToText(result.error()));
    }
    (*_animationTimeouts)[_animationName] = now() + ANIMATION_REPEAT_TIMEOUT_MILLISECONDS;
    EndBeat();
}

void RandomActionTask::EndBeat() {
    if (isWorkingPhase()) {
        Succeed(_characterUid);
    }
}

std::int64_t RandomActionTask::now() const {
    return _timeController.timeManager().currentTimeMilliseconds();
}

}  // namespace calverin
