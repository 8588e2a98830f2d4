/*
 * Lets a console user change the running story: the time left on a mission timer, the look of a
 * scene object, a script, an interaction. A command fetches the controller it needs through
 * Require at the moment it runs, so nothing is kept between calls. It checks what it depends on
 * first and then hands the work to a controller, a scene object or a script runner. A missing
 * target is mostly logged and the command returns, but SetCustomState and a negative timer index
 * throw instead.
 */
#include "app/time/count_down_timer.h"
#include "core/log.h"
#include "debug/commands/commands.h"
#include "platform/host/engine.h"
#include "platform/scene/scene.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/interactive_component.h"
#include "presentation/scene/location/scene_view.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/runner/embedded_script_controller.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin::debug {

namespace {

// Keeps the order of the available missions and skips those with no current action or an untimed
// one. The position in the result is the index the user types: if the first and third of three
// missions are timed, index 1 means the third.
std::vector<Ref<IMissionAction>> CurrentTimedActions(const IInvestigation& investigation) {
    std::vector<Ref<IMissionAction>> actions;
    for (const Ref<IMission>& mission : investigation.GetAvailableMissions()) {
        if (const auto action = mission->currentAction(); action && action->type() == MissionActionType::WithTimer) {
            actions.push_back(action);
        }
    }
    return actions;
}

void SetSecondsLeft(const IMissionAction& action, int seconds) {
    // Has to come first, because the checks below call through the timer.
    if (!action.isStarted() || !action.timer()) {
        return ULog::Error("Timer not started.");
    }
    if (action.isTimerCompleted() || action.timer()->valueSeconds() == 0) {
        return ULog::Error("Timer already completed.");
    }
    const auto timer = TryAs<CountDownTimer>(action.timer());
    if (!timer) {
        return ULog::Error("Unexpected timer, expecting CountDownTimer, please fix code.");
    }
    // The full length of the countdown is the upper limit, so a timer can be put back to its start
    // but not made longer.
    if (seconds < 0 || seconds > timer->countDownSeconds()) {
        return ULog::Error(
            Concat("The timer holds from 0 to ", timer->countDownSeconds(), " seconds, not ", seconds, "."));
    }
    // MoveStart gets the difference in milliseconds between the wanted and the present value. With
    // 120 seconds left and 30 wanted, that is (30 - 120) * 1000 = -90000. The widening to 64 bits
    // comes before the multiplication, since a difference above about 2.1 million seconds would
    // overflow an int.
    timer->MoveStart((std::int64_t{seconds} - timer->valueSeconds()) * 1000);
}

/// The first on an active object of that name.
template <class T>
Ref<T> FindInScene(const std::string& name) {
    for (const Ref<T>& view : Engine::Current().scene().FindComponents<T>()) {
        if (view->name() == name) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

void InvestigationCommand::SetMissionTimer(int seconds, int index) {
    const Ref<IInvestigation> investigation = Require<IInvestigationController>().investigation();
    if (!investigation) {
        return ULog::Error("Current investigation is null.");
    }
    const std::vector<Ref<IMissionAction>> actions = CurrentTimedActions(*investigation);
    if (actions.empty()) {
        return ULog::Error("There is no active mission with timer.");
    }
    // std::ssize is signed, so a negative index is compared as it is and falls through to the next
    // check. With two actions, 2 is refused here and -1 below.
    if (index >= std::ssize(actions)) {
        return ULog::Error(Concat("Unavailable index ", index, ": there are only ", actions.size(), " missions."));
    }
    if (index < 0) {
        throw ArgumentOutOfRangeException("index");
    }
    SetSecondsLeft(*actions[static_cast<std::size_t>(index)], seconds);
}

void LocationCommand::SetCustomState(const std::string& uid, int index, bool isPlayAnimation) {
    // The uid is matched against the component's name, with case.
    const auto object = FindInScene<ICustomizableObject>(uid);
    if (!object) {
        throw ArgumentException("There is no customizable object " + uid, "uid");
    }
    // Success or failure is known only in the callback, so a return from this method does not mean
    // that the state has changed.
    object->SetState(Require<IAnimationFactory>(), index, isPlayAnimation, [](const Result& result) {
        if (result.error()) {
            return ULog::Error(Concat("SetCustomState failed:\n", result.error()));
        }
        ULog::Trace("Change state completed!");
    });
}

void LocationCommand::Customize(const std::string& objName) {
    const Ref<ISceneView> scene = Require<ISceneViewController>().view();
    // A missing scene view and a missing object both end as null and share one message.
    const auto object = scene ? scene->GetEntityBehaviour<ICustomizableObject>(objName) : nullptr;
    if (!object) {
        return ULog::Error(Concat("Customizable object with name ", objName, " not found"));
    }
    const auto report = [](const TaskResult& result) {
        if (result.error()) {
            ULog::Error(Concat("Customization failed: ", result.error()));
        }
    };
    Require<ICustomizableObjectController>().CreateShowCustomizationWindow(object, false)->Execute(report);
}

void EmbeddedScriptCommand::Run(const std::string& code) {
    const std::string text = code + '\n';
    // Logged before the task is created, so the code is in the log even if creating it throws.
    ULog::Info("Code:\n" + text);
    Execute(Require<IEmbeddedScriptController>().CreateRunScript(text));
}

void EmbeddedScriptCommand::CallFromScript(const std::string& funcName) {
    const Ref<IInvestigation> investigation = Require<IInvestigationController>().investigation();
    if (!investigation) {
        return ULog::Error("Current investigation is null");
    }
    if (!investigation->scriptRunner()) {
        return ULog::Error("Current investigation scriptRunner is null");
    }
    // Comes after both checks, so a call that cannot be made hides nothing.
    Hide();
    Execute(investigation->scriptRunner()->Call(funcName));
}

void InteractiveObjectCommand::Interact(const std::string& name) {
    const auto component = FindInScene<IInteractiveObjectComponent>(name);
    if (!component) {
        return ULog::Warn(Concat("Element ", name, " not found or not interactive"));
    }
    Require<IInteractiveObjectController>().Action(component);
}

}  // namespace calverin::debug
