// Covers the way into a level and out of it. On the way in it shows off one of the board's combos. The slower the
// device, the less of it moves.
#pragma once

#include "core/tasks/task_holder.h"
#include "support/performance/device_types.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class IAnimatedBehaviour;
class ICommonTaskFactory;
class LevelPreloaderBackground;
class UITransformComponent;

class LevelPreloaderStateBehaviour final : public StateBehaviour<LevelPreloaderState> {};

/// Fields: background, stateBehaviour (optional), backgroundAnimation, topGear, bottomGear, blurGroup, hintAnimation,
/// loadingLabelMin (on the way in), loadingLabel (otherwise).
class LevelPreloaderView final : public PreloaderView, public virtual ILevelPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    LevelPreloaderState currentState() const override;
    void setCurrentState(LevelPreloaderState state) override;

    void Setup(IDependencyContrainer& container) override;
    void SetDeviceType(DeviceByPerformanceType device) override;

private:
    bool isStartLevel() const { return currentState() == LevelPreloaderState::StartLevel; }
    /// Whether there are gears, and the background and the combo come in with an animation.
    bool isAnimated() const { return _device != DeviceByPerformanceType::LowCritical; }
    /// Whether the background also moves while it waits, and as it goes.
    bool isFullyAnimated() const { return isAnimated() && _device != DeviceByPerformanceType::LowEnd; }

    void WillShow() override { ClearAnimations(); }
    void WillHide() override { ClearAnimations(); }
    void ClearAnimations();
    void SetGearsActive(bool active);

    void DoShow() override;
    Ref<ITask> CreateBackgroundAppear();
    Ref<ITask> CreateStartLevelAppear();
    Ref<ITask> CreateHint();
    Ref<ITask> CreateLabelAppear();
    void OnShowAnimationComplete(const TaskResult& result);

    void DoHide() override;
    void OnHidePrepared(const TaskResult& result);
    void OnHideAnimationComplete(const TaskResult& result);

    void DoManagedDispose() override;

    Ref<LevelPreloaderBackground> _background;
    Ref<LevelPreloaderStateBehaviour> _stateBehaviour;
    Ref<IAnimatedBehaviour> _backgroundAnimation;
    Ref<SceneObject> _topGear;
    Ref<SceneObject> _bottomGear;
    Ref<SceneObject> _blurGroup;
    Ref<IAnimatedBehaviour> _hintAnimation;
    Ref<UITransformComponent> _loadingLabelMin;
    Ref<UITransformComponent> _loadingLabel;

    ICommonTaskFactory* _commonTaskFactory = nullptr;
    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    DeviceByPerformanceType _device = DeviceByPerformanceType::HighEnd;
    Ref<TaskHolder> _animations = Make<TaskHolder>();
    /// What the names of the shown combo's animations begin with.
    std::string _currentHint = "LineCombo";
};

}  // namespace calverin
