/*
 * Carries the player's settings from the views to where they are kept, and keeps the observed
 * model in step. A local change goes to the preferences first and then to the model; the notify
 * switch goes to the player's record instead. Links and the store review go through the
 * application manager. Setup has to run first, since the other methods here reach their
 * collaborators through with().
 */
#include "app/settings/settings_controller_impl.h"

#include "app/engine/application_manager.h"
#include "app/options/community.h"
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/settings/local_settings_manager.h"
#include "app/settings/notify_enabled_record.h"
#include "app/settings/remote_settings_manager.h"
#include "outward/analytics/analytics.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

void SettingsController::Setup(const Collaborators& collaborators) {
    SetupComplete();
    _with.emplace(collaborators);
    _localSettings = collaborators.localSettingsManager.CreateLocalSettings();
    collaborators.remoteSettingsManager.AddOnComplete(Bind<&SettingsController::OnRemoteSettingsComplete>(this));
    // Uses the values at hand now; OnRemoteSettingsComplete does the same after each fetch that
    // succeeds.
    ApplyRemoteLogSections(collaborators.remoteSettingsManager);
}

void SettingsController::SetSoundEnabled(bool value) {
    with().localSettingsManager.SetSoundEnabled(value);
    // Comes after the write, so an observer that reads the preferences finds the new value, and a
    // write that throws leaves the model as it was.
    _localSettings->setSoundEnabled(value);
}

void SettingsController::SetMusicEnabled(bool value) {
    with().localSettingsManager.SetMusicEnabled(value);
    _localSettings->setMusicEnabled(value);
}

void SettingsController::SetShowedKeyPoints(const KeyPointNumbers& points) {
    with().localSettingsManager.SetShowedKeyPoints(points);
    _localSettings->setShowedKeyPoints(with().localSettingsManager.ShowedKeyPoints());
}

void SettingsController::AddShowedKeyPoints(const KeyPointNumbers& points) {
    with().localSettingsManager.AddShowedKeyPoints(points);
    // Read back rather than passed on: with 3 stored and 5 added, the model needs 3,5 and not 5
    // alone.
    _localSettings->setShowedKeyPoints(with().localSettingsManager.ShowedKeyPoints());
}

void SettingsController::SetNotifyEnabled(bool value) {
    if (value) {
        // Counted when the player asks, before the service has answered; switching off is not
        // counted.
        SAnalytics::engagement().PushNotificationEnable();
    }
    with().notifyEnabledRecord.SaveNotifyEnabled(value, Bind(this, [this](const Result& result) {
                                                     if (result.error()) {
                                                         with().windowController.ShowErrorAlert(result.error());
                                                     }
                                                 }));
}

void SettingsController::OpenSupport() {
    with().applicationManager.OpenUrl(with().optionsController.options()->supportUrl());
}

void SettingsController::OpenMark() {
    with().applicationManager.OpenUrl(with().optionsController.options()->applicationUrl());
}

void SettingsController::RequestStoreReview() {
    SAnalytics::engagement().RateAppExternal();
    // On false the application's page is opened instead.
    if (!with().applicationManager.RequestStoreReview()) {
        OpenMark();
    }
}

void SettingsController::OpenCommunity(const ICommunity& community) {
    with().applicationManager.OpenUrl(community.url());
}

const SettingsController::Collaborators& SettingsController::with() const {
    // Before Setup the optional is empty, and reading through it would be undefined.
    CheckIsSetupCompleted();
    return *_with;
}

void SettingsController::OnRemoteSettingsComplete(const Result& result) {
    // A success without changes applies the sections again; an error leaves them as they are.
    if (!result.error()) {
        ApplyRemoteLogSections(with().remoteSettingsManager);
    }
}

}  // namespace calverin
