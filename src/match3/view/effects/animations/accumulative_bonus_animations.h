// The road of the accumulative bonus: lightnings fly from the board to its panel, and the panel's charge flies back.
#pragma once

#include "app/engine/object_manager.h"
#include "match3/view/effects/animations/board_effect.h"

namespace platform {
class ParticleSystem;
class Tween;
}  // namespace platform

namespace calverin {

class AccumulativeBonusLightning;
class IFieldView;
class IUIAccumulativeBonus;

class ILightningFadeAnimation : public virtual IAnimation {
public:
    /// Takes the lightning's view over: it is released when the fade is disposed, played or not.
    virtual void Setup(Ref<SceneObject> lightning, Ref<platform::ParticleSystem> particleSystem,
                       Ref<AccumulativeBonusLightning> behaviour) = 0;
};

/// Lets the sparks of a landed lightning die out. Without one it ends at once.
class LightningFadeAnimation final : public BoardEffect, public ILightningFadeAnimation {
public:
    using BoardEffect::BoardEffect;

    void Setup(View lightning, Ref<platform::ParticleSystem> particleSystem,
               Ref<AccumulativeBonusLightning> behaviour) override;

private:
    void DoExecute() override;
    void DoManagedDispose() override;
    void HideHead();

    View _lightning;
    Ref<platform::ParticleSystem> _particleSystem;
    Ref<AccumulativeBonusLightning> _behaviour;
};

/// Hands its lightning to a fade, which its requester plays after it.
class LightningFlyAnimation final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    /// Of every flight; the console changes it.
    static inline float flyTimeSeconds = 1;

    void Setup(View uiAnimationContainer, Ref<ILightningFadeAnimation> fadeAnimation, const Vec3& from, const Vec3& to);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override;

    View _uiAnimationContainer;
    Ref<ILightningFadeAnimation> _fadeAnimation;
    Vec3 _from{0};
    Vec3 _to{0};
};

/// Lasts until the panel has taken in the lightnings.
class AccumulateLightningAnimation final : public Animation {
public:
    AccumulateLightningAnimation(Ref<IUIAccumulativeBonus> bonusPanel, int count);

private:
    void DoExecute() override;

    Ref<IUIAccumulativeBonus> _bonusPanel;
    int _count;
};

/// Lasts until the panel has played its activation.
class AccumulativeBonusActivationAnimation final : public Animation {
public:
    explicit AccumulativeBonusActivationAnimation(Ref<IUIAccumulativeBonus> bonusPanel);

private:
    void DoExecute() override;

    Ref<IUIAccumulativeBonus> _bonusPanel;
};

/// The new element rises from the panel inside the charge, and falls on the one that it replaces. However that ends,
/// it is left on its cell as it was found.
class AccumulativeBonusActivationChargeAnimation final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    void Setup(IFieldView& fieldView, View uiAnimationContainer, View bonusElementView, const View& oldElementView,
               const Vec3& chargeSourcePosition);

    /// Until it lands.
    float replaceDurationSeconds() const;

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    float descentSeconds() const;
    Ref<platform::Tween> CreateTravel(SceneObject& object) const;
    void PutOnBoard(const View& view, int order);
    void OnLanded();

    View _uiAnimationContainer;
    View _baseAnimationContainer;
    View _bonusElementView;
    Vec3 _chargeSourcePosition{0};
    Vec3 _chargeZenithPosition{0};
    Vec3 _chargeTargetPosition{0};
    View _bonusElementContainer;
    SortingLayer _bonusElementSortingLayer;
    View _effect;
};

}  // namespace calverin
