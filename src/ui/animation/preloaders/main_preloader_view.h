// What the player sees while the application starts: a bar, the version, hints in turn, and errors that no window can
// show yet.
#pragma once

#include <optional>

#include "localization/localized_string.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class ClickableArea;
class UIRichText;

NAMED_ENUM(MainPreloaderState, None = 0, Loading = 1, Error = 2, FatalError = 4);
class MainPreloaderViewStateBehaviour final : public StateBehaviour<MainPreloaderState> {};

/// Fields, all optional: hintDisplay, textProgressDisplay, textProgressDisplayDivided, versionDisplay, animation (with
/// "Disappear"), errorClickableArea, errorLabel, stateBehaviour, connectionIconPanel.
class MainPreloaderView final : public PreloaderWithProgressView, public virtual IMainPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    Ref<IAnimatedView> preloaderAnimation() const override { return _animation; }

    void ShowLoading(ICoroutineRunner& coroutineRunner, int showHintTimeoutSeconds, int showHintIntervalSeconds,
                     std::string version) override;
    void HideLoading() override;
    void ShowError(std::string message, bool showRetry, AlertIconType iconType,
                   TriggerDidExecuteCallback onTrigger) override;
    void ToggleProgressLabel(bool divided) override;
    void SetDividedLoadingProgressLabel(int currentPart, int totalParts) override;
    void SetHints(std::vector<LocalizedString> hints, bool loop) override;

    std::string ToString() const override { return DefaultToString("MainPreloaderView"); }

private:
    Routine ShowHints(int timeoutSeconds, int intervalSeconds);
    void StopShowHints();
    /// The whole or the split label, as last chosen, or neither.
    void ShowProgressLabel(bool show);
    void SetState(MainPreloaderState state);
    void OnErrorTap(ITrigger& trigger);
    void DoManagedDispose() override;

    Ref<UIRichText> _hintDisplay;
    Ref<UIRichText> _textProgressDisplay;
    Ref<UIRichText> _textProgressDisplayDivided;
    Ref<UIRichText> _versionDisplay;
    Ref<IAnimatedView> _animation;
    Ref<ClickableArea> _errorClickableArea;
    Ref<UIRichText> _errorLabel;
    Ref<MainPreloaderViewStateBehaviour> _stateBehaviour;
    Ref<SceneObject> _connectionIconPanel;

    RoutineHandle _preloaderHintRoutine;
    std::vector<LocalizedString> _hints;
    bool _stopHintsAfterOneRound = false;
    bool _isProgressLabelDivided = false;
    TriggerDidExecuteCallback _errorTrigger;
    /// Where the template sets the error's message, beside the icon: taken at the first error.
    struct Place {
        Vec2 position;
        Vec2 size;
    };
    std::optional<Place> _messageBesideIcon;
};

}  // namespace calverin
