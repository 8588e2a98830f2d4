// The level preloader's mask: circles that grow until they fill the screen, or on the weakest devices a fade.
#pragma once

#include <vector>

#include "core/feature/log_source.h"
#include "core/tasks/task.h"
#include "platform/ui/graphics/effects.h"
#include "support/performance/device_types.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

class IUIAnimationFactory;

class LevelPreloaderBackground final : public UIControl<Mask>, public LogSource {
public:
    void Setup(DeviceByPerformanceType device, IUIAnimationFactory& uiAnimationFactory);

    void Show(float durationSeconds);
    /// Shrinks the circles of the last show.
    void Hide(float durationSeconds);

    Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) override;

private:
    struct CircleParams {
        /// The progress at which it pops in, and its radius then.
        float startFrom;
        float startRadius;
    };

    void GenerateCircles();
    void Animate(float from, float to, float durationSeconds);
    void SetProgress(float progress);
    void OnAnimationComplete(const TaskResult& result);
    void DoManagedDispose() override;

    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    bool _isPlainFade = false;
    /// Centre and radius in shares of the rectangle, and the circle's own progress.
    std::vector<Vec4> _circles;
    std::vector<CircleParams> _circlesParams;
    TaskHandle _animation;
    float _progress = 0;
};

}  // namespace calverin
