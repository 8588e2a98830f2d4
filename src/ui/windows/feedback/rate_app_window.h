// Asks the player to rate the game: with one button that leads to the store, or with stars to choose first.
#pragma once

#include <vector>

#include "app/model/application_error_code.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class ClickableArea;
class IPlayerController;
class ISettingsController;
class UIImage;
class UIRichText;

/// Fields: starClickTrigger, selectedStarDisplay.
class UIRateAppStar final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    ITrigger& starClickTrigger() const;
    void setSelected(bool value);

private:
    Ref<ClickableArea> _starClickTrigger;
    Ref<UIImage> _selectedStarDisplay;
};

/// Fields: okButtonDisplay, textDisplay, starDisplays (five, or none in the plain design).
class UIRateAppWindow final : public UIWindow {
public:
    static constexpr int MAX_RATE = 5;

    static void DescribeFields(FieldList& fields);

    /// Raised at most once an opening, with the number of stars.
    Event<int> RateEvent;

    CalverinWindow window() const override { return CalverinWindow::RateApp; }
    const Ref<UIButton>& okButton() const { return _okButtonDisplay; }

private:
    void OnInitialize() override;
    void DoWillShow() override { UpdateState(0); }
    void OnStarClicked(int rating);
    void UpdateState(int rating);

    Ref<UIButton> _okButtonDisplay;
    Ref<UIRichText> _textDisplay;
    std::vector<Ref<UIRateAppStar>> _starDisplays;
    int _rating = 0;
};

/// The plain design's task: its button asks for the store's review.
class ShowRateAppNewWindowTask : public ShowWindowTask<UIRateAppWindow, ApplicationErrorCode, LogSection::Application> {
public:
    using Inject = Deps<WindowServices, ISettingsController, IPlayerController>;
    ShowRateAppNewWindowTask(WindowServices& services, ISettingsController& settings, IPlayerController& players)
        : ShowWindowTask(services), _settings(settings), _players(players) {}

protected:
    IPlayerController& players() const { return _players; }
    /// Makes the button close the window, by way of the store or not.
    void ObserveOkButton(bool requestsReview);

private:
    void WindowWillShow() override;
    void DoSetupWindow() override { ObserveOkButton(true); }

    ISettingsController& _settings;
    IPlayerController& _players;
};

/// The stars' task: it stores the rating, and only the best one leads to the store.
class ShowRateAppWindowTask final : public ShowRateAppNewWindowTask {
public:
    using ShowRateAppNewWindowTask::ShowRateAppNewWindowTask;

private:
    void DoSetupWindow() override;
    void OnShowCompleted() override;
    void OnRated(int rating);
};

}  // namespace calverin
