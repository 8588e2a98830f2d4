/*
 * Drives animations, a countdown, the lives and a rocking motion from components placed on scene
 * objects. The view player and the timer look up their partner on their own object when they are
 * called, while the lives go through the container of the installed console. The timer makes its
 * own time manager and unit texts where the scene has none. The view player and the rocking do
 * their work frame by frame in `OnUpdate`.
 */
#include "debug/tools/debug_behaviours.h"

#include "app/engine/manager_object.h"
#include "app/time/count_down_timer.h"
#include "app/time/engine_time_manager.h"
#include "base/console.h"
#include "core/injection/container.h"
#include "debug/console/console.h"
#include "economy/lives/lives_controller.h"
#include "localization/localization_manager.h"
#include "localization/localized_strings.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animated.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "ui/framework/labels/ui_count_down_timer.h"

namespace calverin::debug {

namespace {

constexpr int kShortestCountDownSeconds = 10;

Ref<EngineTimeManager> FindTimeManager() {
    return Engine::Current().scene().FindComponent<EngineTimeManager>();
}

// Russian needs three forms after a number, hence the three keys for weeks and days: 1 день, 2
// дня, 5 дней. The manager made here becomes the shared one and would replace another, so the
// caller first checks that there is none.
void InstallTimeUnitTexts() {
    constexpr std::pair<std::string_view, const char*> kUnits[] = {
        {"week", "неделя"}, {"week_2", "недели"}, {"week_5", "недель"}, {"day", "день"}, {"day_2", "дня"},
        {"day_5", "дней"},  {"hh", "ч"},          {"mm", "м"},          {"ss", "с"},
    };
    const Locale locale(Language::Ru);
    const auto strings = Make<LocalizedStrings>(locale, "Debug");
    for (const auto& [key, text] : kUnits) {
        strings->AddString(key, text);
    }
    const auto manager = Make<LocalizationManager>();
    manager->setCurrentLocale(locale);
    manager->AddStrings(strings);
    LocalizationManager::SetLocalizationManager(manager);
}

// Null without an installed console, and also for one that has not been given its container yet;
// the callers then do nothing.
IDependencyContrainer* FindConsoleContainer() {
    const Ref<Console> console = Console::instance();
    return console && console->dependencyInjection() ? &console->dependencyInjection()->main() : nullptr;
}

}  // namespace

void DebugAnimationView::DescribeFields(FieldList& fields) {
    fields.Add("animator", &DebugAnimationView::_animator);
}

void DebugAnimationView::TriggerAnimation(std::string_view animationName, Action onComplete) {
    if (!_animator) {
        throw NullReferenceException("animator");
    }
    // Checked before the callback is stored, so a refused call leaves the callback of an earlier
    // trigger in place.
    if (!_animator->HasParameter(animationName, ParameterType::Trigger)) {
        throw ArgumentException(Concat("The animator has no trigger ", animationName), "animationName");
    }
    // One callback is held at a time: a new trigger before the end of the last clip replaces the
    // one that was waiting.
    _onComplete = onComplete.Pinned();
    _animator->SetTrigger(animationName);
}

void DebugAnimationView::OnAnimationEvent(const AnimationEvent& event, const AnimationClip& /*clip*/) {
    // Other events of the clip are ignored. `AnimationCompleted` empties the stored callback
    // before calling it, so the callback may itself trigger the next animation.
    if (event.functionName == "AnimationCompleted") {
        AnimationCompleted();
    }
}

void DebugAnimatedViewPlay::DescribeFields(FieldList& fields) {
    fields.Add("animationName", &DebugAnimatedViewPlay::_animationName);
    fields.Add("cycled", &DebugAnimatedViewPlay::_cycled);
}

void DebugAnimatedViewPlay::Play() {
    const auto view = GetComponent<IAnimatedView>();
    if (!view) {
        return;
    }
    // A loop is started without a callback, so its manual updates go on until `Stop` or another
    // `Play`.
    if (_cycled) {
        view->PlayLoop(_animationName);
    } else {
        view->Play(_animationName, Bind(this, [this](const Result& result) {
                       platform::Console::Info(Concat("OnPlayCompleted: ", result.error()));
                       _manualUpdate = nullptr;
                   }));
    }
    // Last, since the animation that this one replaces reports its end.
    _manualUpdate = GetComponent<IManualUpdateAnimation>();
}

void DebugAnimatedViewPlay::Stop() {
    if (const auto view = GetComponent<IAnimatedView>()) {
        view->Stop();
    }
    _manualUpdate = nullptr;
}

void DebugAnimatedViewPlay::OnUpdate() {
    // The local reference keeps the animation alive during the call, since reaching the end can
    // run the callback from `Play`, which clears the field.
    if (const Ref<IManualUpdateAnimation> animation = _manualUpdate) {
        animation->ScheduleUpdate(engine().time().deltaTime());
    }
}

void DebugCountDownTimer::DescribeFields(FieldList& fields) {
    fields.Add("countDownSeconds", &DebugCountDownTimer::_countDownSeconds);
}

void DebugCountDownTimer::CreateNew() {
    Ref<EngineTimeManager> timeManager = FindTimeManager();
    if (!timeManager) {
        timeManager = CreateManagerObject<EngineTimeManager>("DebugTimeManager");
    }
    if (!LocalizationManager::instance()) {
        InstallTimeUnitTexts();
    }
    // The old timer has to leave the time manager before it is disposed of, and `Remove` works on
    // the field, so both come before the new timer is assigned.
    if (_timer) {
        Remove();
        _timer->Dispose();
    }
    // At least 10 seconds: a field of 3, zero or less gives 10, while 120 stays 120.
    _timer = Make<CountDownTimer>(*timeManager, std::max(kShortestCountDownSeconds, _countDownSeconds),
                                  "DebugCountDownTimer");
    GetComponent<UICountDownTimer>()->setSource(_timer);
    Add();
}

void DebugCountDownTimer::Pause() {
    if (_timer->isRunning() && !_timer->isPaused()) {
        _timer->Pause();
    }
}

void DebugCountDownTimer::Resume() {
    if (_timer->isPaused()) {
        _timer->Resume();
    }
}

void DebugCountDownTimer::Add() {
    // `isRunning` stands for being with the time manager, so adding a running timer does nothing,
    // and neither does `Remove` for one that is not running. Without a time manager both leave the
    // timer as it is.
    if (const auto timeManager = FindTimeManager(); timeManager && !_timer->isRunning()) {
        timeManager->AddTimer(_timer);
    }
}

void DebugCountDownTimer::Remove() {
    if (const auto timeManager = FindTimeManager(); timeManager && _timer->isRunning()) {
        timeManager->RemoveTimer(_timer);
    }
}

void DebugPlayerCommandComponent::DescribeFields(FieldList& fields) {
    fields.Add("count", &DebugPlayerCommandComponent::_count);
}

void DebugPlayerCommandComponent::AddLives() const {
    if (IDependencyContrainer* container = FindConsoleContainer()) {
        container->Shared<ILivesController>().AddLives(_count, ItemAcquireContext::ConsoleCommand);
    }
}

void DebugPlayerCommandComponent::SpendLives() const {
    if (IDependencyContrainer* container = FindConsoleContainer()) {
        container->Shared<ILivesController>().SpendLives(_count, ItemSpendContext::ConsoleCommand);
    }
}

void DebugPlayerCommandComponent::SetUnlimitedLives() const {
    if (IDependencyContrainer* container = FindConsoleContainer()) {
        // The lives take a moment, not a length of time: a count of 3600 at 12:00 gives 13:00 by
        // the clock of the time manager.
        const DateTime until = container->Shared<ITimeManager>().currentTime() + TimeSpan::FromSeconds(_count);
        container->Shared<ILivesController>().SetUnlimited(until, ItemAcquireContext::ConsoleCommand);
    }
}

void SimpleSymbolShakeAnimation::DescribeFields(FieldList& fields) {
    fields.Add("speed", &SimpleSymbolShakeAnimation::_speed);
    fields.Add("steps", &SimpleSymbolShakeAnimation::_steps);
}

void SimpleSymbolShakeAnimation::OnUpdate() {
    // The angle is for a frame, whatever its length, so the rocking is faster at a higher frame
    // rate.
    const Quat turn = glm::angleAxis(glm::radians(_reverce ? _speed : -_speed), Vec3(0, 0, 1));
    object().setLocalRotation(object().localRotation() * turn);
    // The counter is compared before it grows. With 5 steps the values 0 to 5 pass and 6 turns the
    // direction round, so each swing takes 7 frames, or 14 degrees at a speed of 2. The object
    // swings to one side of its first pose and back, not evenly around it.
    if (_steps < static_cast<float>(_counter++)) {
        _counter = 0;
        _reverce = !_reverce;
    }
}

}  // namespace calverin::debug
