/*
 * Runs the goals popup from loading its icons to letting the level go on. The task loads the
 * icons, fills the window, plays the opening and closes after a fixed time counted from its own
 * start. Its "Ready" event comes from the closing animation's callback, or straight from the timer
 * if the window was never set up. The opening animation reads the places of the panel and the
 * character, moves both out, and brings them back.
 */
#include "game/level/windows/level_goals_window.h"

#include "game/level/windows/level_animation_factory.h"
#include "game/level/windows/part_motions.h"
#include "match3/model/level/goal.h"
#include "presentation/animation/tween/common_tweens.h"
#include "resources/loader_factories.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

void LevelGoalsWindowAnimationComponents::DescribeFields(FieldList& fields) {
    fields.Add("panelTransform", &LevelGoalsWindowAnimationComponents::panelTransform).Required();
    fields.Add("characterTransform", &LevelGoalsWindowAnimationComponents::characterTransform).Required();
    fields.Add("characterAnimation", &LevelGoalsWindowAnimationComponents::characterAnimation).Required();
}

void UILevelGoalsWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("goalDataGroupView", &UILevelGoalsWindow::_goalDataGroupView).Required();
    fields.Add("animationComponents", &UILevelGoalsWindow::_animationComponents).Required();
}

void UILevelGoalsWindow::SetGoals(const Ref<GoalList>& goals) {
    _goalDataGroupView->SetDataProvider(goals);
}

// The opening

void LevelGoalsWindowAnimation::Setup(const Ref<UILevelGoalsWindow>& window) {
    // Copies the references to the parts, so the animation holds on to the parts and not to the
    // window.
    _parts = Require(window, "window")->animationComponents();
    SetupComplete();
}

void LevelGoalsWindowAnimation::DoExecuteIfSetup() {
    static constexpr const char* kGreeting = "LevelGoalsStart";
    const Ref<UITransformComponent>& panel = _parts.panelTransform;
    const Ref<UITransformComponent>& character = _parts.characterTransform;
    // The resting places must be read before the parts are moved out, since the tweens end there
    // and `OnComplete` restores them.
    _panelPos = panel->position();
    _charPos = character->position();

    // The offset is stretched to the real canvas: on one of 2400 by 1080, x becomes -1200 * 2400 /
    // 1920 = -1500 and y stays 1280. The panel uses only the y and the character only the x, so
    // one drops and the other slides.
    const Vec3 outside = OnCanvasOf(*panel, {-1200, 1280});
    panel->setPosition({_panelPos.x, outside.y, 0});
    character->setPosition({outside.x, _charPos.y, 0});
    _parts.characterAnimation->SetAnimationPosition(kGreeting, 0);

    // Captures the character's animation and not `this`, so the callback does not depend on this
    // object's lifetime.
    const Action greet = [animation = _parts.characterAnimation] {
        PlayThenIdle(animation, kGreeting, "Calverin level goals start animation failed: ");
    };
    // The whole takes 0.7 seconds. A panel that rests at y = 100 falls to 15, rises to 115 and
    // settles at 100. The character's slide is joined to the fall, so the greeting starts after
    // 0.4 seconds, when both have arrived and the bounce begins.
    ExecuteChildTaskAndComplete(
        _animationFactory.CreateTweenAnimation(Make<Sequence>()
                                                   ->Append(DoMove(panel, _panelPos + Vec3(0, -85, 0), 0.4f))
                                                   ->Join(DoMove(character, _charPos, 0.4f))
                                                   ->AppendCallback(greet)
                                                   ->Append(DoMove(panel, _panelPos + Vec3(0, 15, 0), 0.2f))
                                                   ->Append(DoMove(panel, _panelPos, 0.1f))));
}

void LevelGoalsWindowAnimation::OnComplete() {
    // An opening that is cut short leaves the parts midway, and the next opening would take those
    // for the resting places.
    _parts.panelTransform->setPosition(_panelPos);
    _parts.characterTransform->setPosition(_charPos);
    Animation::OnComplete();
}

// The task

ShowLevelGoalsWindowTask::ShowLevelGoalsWindowTask(WindowServices& services, IIconLoaderFactory& iconLoaderFactory,
                                                   LevelAnimationFactory& levelAnimations)
    : ShowWindowTask(services), _iconLoaderFactory(iconLoaderFactory), _levelAnimations(levelAnimations) {}

void ShowLevelGoalsWindowTask::Setup(Ref<UILevelGoalsWindow> window, Ref<GoalList> goals) {
    _goals = Require(std::move(goals), "goals");
    SetupComplete(std::move(window));
}

void ShowLevelGoalsWindowTask::DoExecute() {
    ShowWindowTask::DoExecute();
    // The base call may already have ended the task, and then no timer must be started.
    if (isWorkingPhase()) {
        ExecuteChildTask(uiAnimationFactory().CreateDelay(kShowTimeSeconds),
                         Bind<&ShowLevelGoalsWindowTask::OnShowTimeOver>(this));
    }
}

Ref<ITask> ShowLevelGoalsWindowTask::CreatePrepareTask() {
    return _iconLoaderFactory.CreateGoalIconsLoader(_goals->items());
}

void ShowLevelGoalsWindowTask::DoSetupWindow() {
    // From here on the closing animation is relied on to send "Ready", so `OnShowTimeOver` no
    // longer sends it itself.
    _isPrepared = true;
    window().SetGoals(_goals);
}

Ref<ITask> ShowLevelGoalsWindowTask::CreateOpenAnimation() {
    return _levelAnimations.CreateOpenLevelGoalsWindowAnimation(Self(&window()));
}

void ShowLevelGoalsWindowTask::OnShowTimeOver() {
    // The task may have ended while the delay was running, and then there is nothing left to
    // close.
    if (!isWorkingPhase()) {
        return;
    }
    if (!_isPrepared) {
        // There will be no closing animation to let the level go on.
        DispatchReady();
    }
    Close();
}

Ref<ITask> ShowLevelGoalsWindowTask::CreateCloseAnimation() {
    const LevelGoalsWindowAnimationComponents& parts = window().animationComponents();
    // "Ready" is sent through this callback, at the moment the closing animation chooses, and not
    // when the task ends.
    return uiAnimationFactory().CreateCloseLevelGoalsWindowAnimation(
        {parts.panelTransform, parts.characterTransform}, Bind<&ShowLevelGoalsWindowTask::DispatchReady>(this));
}

}  // namespace calverin
