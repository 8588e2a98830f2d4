/*
 * Animates the mask of the level preloader by one progress value, 0 for hidden and 1 for fully
 * shown. Show picks the shader and, unless the device gets the plain fade, lays out new circles;
 * Hide runs the same progress backwards over them. Each tween step goes through SetProgress, which
 * updates the colour or the circles, and GetModifiedMaterial copies these into the material. Setup
 * must come first, since Animate uses the factory it stores.
 */
#include "ui/animation/preloaders/level_preloader_background.h"

#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/graphics/graphic.h"
#include "support/random/random_generator.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {
namespace {

constexpr int kCountHorizontalCircles = 6;
constexpr int kCountVerticalCircles = 4;
constexpr float kOffsetRandom = 0.4f;
constexpr float kStartRadius = 0.075f;
constexpr float kEndRadius = 0.5f;
constexpr float kMaxStartFrom = 0.2f;

/// Both ends included.
float RandomBetween(float low, float high) {
    constexpr int kSteps = 10'000;
    return low + (high - low) * static_cast<float>(RandomGenerator::Shared().Next(kSteps + 1)) / kSteps;
}

float Jittered(float value) {
    // A value of 0.075 gives a result between 0.045 and 0.105.
    return RandomBetween(value * (1 - kOffsetRandom), value * (1 + kOffsetRandom));
}

}  // namespace

void LevelPreloaderBackground::Setup(DeviceByPerformanceType device, IUIAnimationFactory& uiAnimationFactory) {
    _isPlainFade = device == DeviceByPerformanceType::LowCritical;
    _uiAnimationFactory = &uiAnimationFactory;
}

void LevelPreloaderBackground::Show(float durationSeconds) {
    graphic()->OwnMaterial().setShader(
        Shader::Find(_isPlainFade ? "Calverin/UI/AlphaEffect" : "Calverin/UI/CirclesEffect"));
    if (!_isPlainFade) {
        GenerateCircles();
    }
    Animate(0, 1, durationSeconds);
}

void LevelPreloaderBackground::Hide(float durationSeconds) {
    Animate(1, 0, durationSeconds);
}

void LevelPreloaderBackground::GenerateCircles() {
    constexpr float kColumnWidth = 1.0f / kCountHorizontalCircles;
    constexpr float kRowHeight = 1.0f / kCountVerticalCircles;
    // Both lists are filled together, because SetProgress pairs their entries by index. The grid
    // gives 6 by 4, or 24 circles.
    _circles.clear();
    _circlesParams.clear();
    for (int column = 0; column < kCountHorizontalCircles; ++column) {
        for (int row = 0; row < kCountVerticalCircles; ++row) {
            const float radius = Jittered(kStartRadius);
            const float startFrom = RandomBetween(0, kMaxStartFrom);
            // Column 2 starts at 0.333; the jittered width adds 0.1 to 0.233 and the radius takes
            // off 0.045 to 0.105, so x lies between about 0.328 and 0.522.
            const float x = static_cast<float>(column) * kColumnWidth + Jittered(kColumnWidth) - radius;
            const float y = static_cast<float>(row) * kRowHeight + Jittered(kRowHeight) - radius;
            // Radius and progress start at 0 and are filled in by SetProgress.
            _circles.emplace_back(x, y, 0, 0);
            _circlesParams.push_back({startFrom, radius});
        }
    }
}

void LevelPreloaderBackground::Animate(float from, float to, float durationSeconds) {
    // Two tweens at once would both write the progress, so the running one is interrupted before
    // the start value is set.
    _animation.Interrupt();
    SetProgress(from);
    const Ref<ITask> animation = _uiAnimationFactory->CreateTweenAnimation(
        TweenBetween(from, to, Bind<&LevelPreloaderBackground::SetProgress>(this), durationSeconds));
    // Stored before Execute so that the handle already refers to this task while it runs.
    _animation = animation;
    animation->Execute(Bind<&LevelPreloaderBackground::OnAnimationComplete>(this));
}

void LevelPreloaderBackground::SetProgress(float progress) {
    _progress = progress;
    if (_isPlainFade) {
        graphic()->setColor(graphic()->color().WithAlpha(progress));
    }
    for (std::size_t i = 0; i < _circles.size(); ++i) {
        const auto [startFrom, startRadius] = _circlesParams[i];
        const bool hasStarted = progress >= startFrom;
        // Since startFrom is at most 0.2, the divisor is at least 0.8. With startFrom 0.2,
        // startRadius 0.075 and progress 0.6, the circle's own progress is 0.5 and its radius
        // 0.2875; at progress 1 each circle reaches radius 0.5.
        _circles[i].w = hasStarted ? (progress - startFrom) / (1 - startFrom) : 0;
        _circles[i].z = hasStarted ? startRadius + (kEndRadius - startRadius) * _circles[i].w : 0;
    }
}

Ref<Material> LevelPreloaderBackground::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
    const Ref<Material> material = Mask::GetModifiedMaterial(baseMaterial);
    // The default material is handed on without any of the properties below being set on it.
    if (material == Graphic::DefaultMaterial()) {
        return material;
    }
    if (_isPlainFade) {
        material->SetColor(ShaderPropertyList::kColor, graphic()->color());
    } else {
        material->SetInt("_Showed", _progress >= 1);
        material->SetVectorArray("_Circles", _circles);
        material->SetInt("_CirclesCount", static_cast<int>(_circles.size()));
    }
    return material;
}

void LevelPreloaderBackground::OnAnimationComplete(const TaskResult& result) {
    // Interruption is a normal end here, caused by a newer animation or by disposal, and is not
    // logged.
    if (result.error() && !result.isInterrupted()) {
        LogError(Concat("Animation failed due to: ", result.error()));
    }
}

void LevelPreloaderBackground::DoManagedDispose() {
    _animation.Interrupt();
    _circles.clear();
    _circlesParams.clear();
}

}  // namespace calverin
