// The dial that lightnings charge. Its progress animations run one at a time; each lightning flashes on its own.
#pragma once

#include <vector>

#include "core/tasks/task_queue.h"
#include "ui/animation/animated_views.h"
#include "ui/framework/components/ui_sounds.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

class UISkeletalAnimated;
class UITransformComponent;

/// Fields, after those of its base: progressTransform (the marker), progressAnimation (shown while there is a charge),
/// lightningAnimation (copied for each "Activation") and activationAnimation ("Appear"). Its object has a canvas group.
class UIAccumulativeBonus final : public UIAccumulativeProgressBar,
                                  public IUIAccumulativeBonus,
                                  public virtual IAlphaObject {
public:
    /// Of the marker's circle.
    static constexpr float RADIUS = 81;

    static void DescribeFields(FieldList& fields);

    Ref<IUIAnimated> progressAnimation() const override { return _progressAnimation; }
    Ref<IUIAnimated> activateAnimation() const override { return _activationAnimation; }
    Ref<IAccumulativeBonus> currentBonus() const override { return _bonus; }
    Vec3 chargeSourcePosition() const override { return object().position(); }
    float alpha() const override { return _alpha; }
    void setAlpha(float value) override;

    void Setup(ICommonTaskFactory& commonFactory, IUIAnimationFactory& animationFactory,
               Ref<IAccumulativeBonus> bonus) override;
    void CheckSetActive(bool value) override;
    void HideAndDeactivate() override;
    void PlayActivationAnimation(Action didComplete) override;
    void AnimateAddLightning(int count, Action didComplete) override;

private:
    void ProgressDidChange(float value) override;
    void DoManagedDispose() override;

    AccumulativeBonusParts parts();
    void Enqueue(const Ref<ITask>& animation, Action didComplete);
    void FlashLightning();
    Ref<UISkeletalAnimated> TakeLightning();

    Ref<UITransformComponent> _progressTransform;
    Ref<IUIAnimated> _progressAnimation;
    Ref<UISkeletalAnimated> _lightningAnimation;
    Ref<IUIAnimated> _activationAnimation;

    IUIAnimationFactory* _animationFactory = nullptr;
    Ref<IAccumulativeBonus> _bonus;
    Ref<TaskQueue> _queue;
    TaskHandle _hideAnimation;
    /// The copies; those that are inactive are free.
    std::vector<Ref<UISkeletalAnimated>> _lightningsPull;
    UISoundLookup _sounds;
    float _alpha = 1;
    bool _isActivationBonusProceed = false;
};

}  // namespace calverin
