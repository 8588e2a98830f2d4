// The settings panel unfolds from its button, and folds back into it.
#pragma once

#include "ui/animation/ui_animation_factory.h"

namespace calverin {

class IAnimationTaskFactory;
class ICommonTaskFactory;

class SettingsPanelAnimation : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory, ICommonTaskFactory, IAnimationTaskFactory>;
    SettingsPanelAnimation(IUIAnimationFactory& animationFactory, ICommonTaskFactory& commonTaskFactory,
                           IAnimationTaskFactory& animationTaskFactory);

    void Setup(SettingsPanelParts settingsPanel);

protected:
    using Button = SettingsPanelParts::Button;

    virtual void Animate() = 0;

    const SettingsPanelParts& parts() const { return _parts; }
    bool hasAnimationComponents() const;
    /// The background's change of size with the panel's fade, while the buttons take their turns after `firstDelay`.
    /// The player's input is blocked between the turns.
    Ref<ITask> CreateFolding(float toAlpha, const Vec3& toSize, float firstDelay, const std::vector<Button>& buttons,
                             void (*turn)(const Button&));

    void OnComplete() override;

private:
    void DoExecuteIfSetup() final;

    IUIAnimationFactory& _animationFactory;
    ICommonTaskFactory& _commonTaskFactory;
    IAnimationTaskFactory& _animationTaskFactory;
    SettingsPanelParts _parts;
};

class ShowSettingsPanelAnimation final : public SettingsPanelAnimation {
public:
    using SettingsPanelAnimation::SettingsPanelAnimation;

private:
    void Animate() override;
};

/// Ends when the settings button has closed too, and leaves the panel unfolded and opaque for the next time.
class HideSettingsPanelAnimation final : public SettingsPanelAnimation {
public:
    using SettingsPanelAnimation::SettingsPanelAnimation;

private:
    void Animate() override;
    void OnComplete() override;
    void OnPartDone(const Result& result, const char* failure);

    int _partsLeft = 0;
};

}  // namespace calverin
