// The two views that count down to the next riddle: its panel on the location screen, and the window that says "later".
#pragma once

#include <string>

#include "core/models/model.h"
#include "story/location/enigma/enigma_views.h"
#include "ui/framework/controls/clickable_area.h"

namespace calverin {

class IUIAnimated;
class UICountDownTimer;

/// Hidden while there is no riddle, and until the first has been answered.
/// Fields: timerView, trigger, iconAnimation ("Available", "Unavailable"), countDownTimer.
class UIEnigmaPanelComponent final : public UIComponent, public IUIEnigmaPanel {
public:
    static void DescribeFields(FieldList& fields);

    /// In one unit; hours are those begun.
    static std::string FormatWait(int seconds);

    Ref<ITrigger> openTrigger() const override { return _trigger; }
    const Ref<Enigma>& enigma() const override { return _enigma; }
    void setEnigma(Ref<Enigma> enigma) override;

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
class UIEnigmaUnavailableWindow final : public IUIEnigmaUnavailableWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EnigmaUnavailable; }

    void Setup(const Ref<ITimer>& availabilityTimer) override;

private:
    Ref<UICountDownTimer> _waitEnigmaTimer;
};

}  // namespace calverin
