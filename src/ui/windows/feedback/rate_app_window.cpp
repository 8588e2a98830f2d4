/*
 * Runs the rating window and its two tasks. A tapped star passes its number through OnStarClicked,
 * which redraws the window and raises RateEvent; the stars' task then records the rating and arms
 * the button. The plain task arms the button at setup instead. In both, the button closes the
 * window, with or without a store review first.
 */
#include "ui/windows/feedback/rate_app_window.h"

#include "app/settings/settings_controller.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/clickable_area.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_image.h"

namespace calverin {

void UIRateAppStar::DescribeFields(FieldList& fields) {
    fields.Add("starClickTrigger", &UIRateAppStar::_starClickTrigger);
    fields.Add("selectedStarDisplay", &UIRateAppStar::_selectedStarDisplay);
}

ITrigger& UIRateAppStar::starClickTrigger() const {
    return *_starClickTrigger;
}

void UIRateAppStar::setSelected(bool value) {
    _selectedStarDisplay->SetActive(value);
}

void UIRateAppWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("okButtonDisplay", &UIRateAppWindow::_okButtonDisplay);
    fields.Add("textDisplay", &UIRateAppWindow::_textDisplay);
    fields.Add("starDisplays", &UIRateAppWindow::_starDisplays);
}

void UIRateAppWindow::OnInitialize() {
    int rating = 0;
    for (const Ref<UIRateAppStar>& star : _starDisplays) {
        // Each callback keeps its own copy of the number, so the first star reports 1 and the
        // fifth 5.
        star->starClickTrigger().AddTriggerCallback(Bind(this, [this, stars = ++rating] { OnStarClicked(stars); }));
    }
}

void UIRateAppWindow::OnStarClicked(int rating) {
    // The first choice is final until the window is shown again, when UpdateState(0) clears it.
    if (_rating == 0) {
        UpdateState(rating);
        RateEvent.Raise(rating);
    }
}

void UIRateAppWindow::UpdateState(int rating) {
    // Without stars the text and the button keep the state the scene gave them; going on would
    // disable the button at rating 0.
    if (_starDisplays.empty()) {
        return;
    }
    _rating = rating;
    int position = 0;
    for (const Ref<UIRateAppStar>& star : _starDisplays) {
        // A rating of 3 lights positions 1 to 3 and turns off 4 and 5.
        star->setSelected(++position <= rating);
    }
    const auto& feedback = rating == MAX_RATE ? Lang::windowRateAppExcellentFeedback : Lang::windowRateAppFeedback;
    _textDisplay->setText((rating == 0 ? Lang::windowRateAppText : feedback).ToString());
    _okButtonDisplay->setInteractable(rating > 0);
}

void ShowRateAppNewWindowTask::ObserveOkButton(bool requestsReview) {
    AddTrigger(window().okButton(), Bind(this, [this, requestsReview] {
                   // A repeated click during closing must not ask for the review again.
                   if (requestsReview && !isClosing()) {
                       _settings.RequestStoreReview();
                   }
                   Close();
               }));
}

void ShowRateAppNewWindowTask::WindowWillShow() {
    _players.AppRateShowed();
}

void ShowRateAppWindowTask::DoSetupWindow() {
    window().RateEvent.Add(Bind<&ShowRateAppWindowTask::OnRated>(this));
}

void ShowRateAppWindowTask::OnShowCompleted() {
    // The event belongs to the window, not to this task, so a handler left on it would hear
    // ratings given at a later opening.
    window().RateEvent.Remove(Bind<&ShowRateAppWindowTask::OnRated>(this));
}

void ShowRateAppWindowTask::OnRated(int rating) {
    SAnalytics::engagement().RateApp(rating);
    players().AppRate(rating);
    // The button gets its action here rather than in DoSetupWindow, because the rating decides
    // whether it leads to the store.
    ObserveOkButton(rating == UIRateAppWindow::MAX_RATE);
}

}  // namespace calverin
