// The two views that count down to the next riddle: its panel on the location screen, and the window that says "later".
#pragma once

#include <string>

#include "core/models/model.h"
#include "ui/framework/controls/clickable_area.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class Enigma;
class ITimer;
class IUIAnimated;
class UICountDownTimer;

/// Hidden while there is no riddle, and until the first has been answered.
/// Fields: timerView, trigger, iconAnimation ("Available", "Unavailable"), countDownTimer.
class UIEnigmaPanelComponent final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    /// In one unit; hours are those begun.
    static std::string FormatWait(int seconds);

    Ref<ITrigger> openTrigger() const { return _trigger; }
    const Ref<Enigma>& enigma() const { return _enigma; }
    void setEnigma(Ref<Enigma> enigma);

private:
    void OnEnable() override;
    void OnEnigmaChanged(IBindableModel&, const PropertyChangedEventArgs&) { Refresh(); }
    void Refresh();
    void AnimateIcon();

    Ref<SceneObject> _timerView;
    Ref<ClickableArea> _trigger;
    Ref<IUIAnimated> _iconAnimation;
    Ref<UICountDownTimer> _countDownTimer;
    Ref<Enigma> _enigma;
};

/// Fields: waitEnigmaTimer.
class UIEnigmaUnavailableWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EnigmaUnavailable; }

    void Setup(const Ref<ITimer>& availabilityTimer);

private:
    Ref<UICountDownTimer> _waitEnigmaTimer;
};

}  // namespace calverin
