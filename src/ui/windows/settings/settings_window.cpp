/*
 * Shows the player's switches on one tab and the game's communities on the other. The settings tab
 * copies its starting values into the toggles, then listens to the player's settings and the
 * social account to keep the notification switch and the connection text current. These
 * subscriptions last from `Setup` to `ClearOnClosed`. The community tab feeds a data group, whose
 * renderers open a community through the settings controller, and fills a short page with empty
 * plates. What the switches do when clicked is decided by the task that shows the window.
 */
#include "ui/windows/settings/settings_window.h"

#include "economy/player/player.h"
#include "localization/lang.h"
#include "platform/host/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/lists/data_group.h"
#include "ui/windows/settings/settings_switches.h"

namespace calverin {

void UISettingsWindowSettingsTab::DescribeFields(FieldList& fields) {
    fields.Add("supportButtonDisplay", &UISettingsWindowSettingsTab::_supportButtonDisplay);
    fields.Add("markButtonDisplay", &UISettingsWindowSettingsTab::_markButtonDisplay);
    fields.Add("fbButtonDisplay", &UISettingsWindowSettingsTab::_fbButtonDisplay);
    fields.Add("notifyButtonDisplay", &UISettingsWindowSettingsTab::_notifyButtonDisplay);
    fields.Add("musicButtonDisplay", &UISettingsWindowSettingsTab::_musicButtonDisplay);
    fields.Add("soundButtonDisplay", &UISettingsWindowSettingsTab::_soundButtonDisplay);
    fields.Add("fbMotivationTextDisplay", &UISettingsWindowSettingsTab::_fbMotivationTextDisplay);
    fields.Add("versionDisplay", &UISettingsWindowSettingsTab::_versionDisplay);
}

void UISettingsWindowSettingsTab::Setup(const ILocalSettings& localSettings, Ref<IPlayerSettings> playerSettings,
                                        ISocialLoginSwitch& socialLogin, const std::string& version) {
    // Drops the subscriptions of an earlier `Setup` first. Without this, a second call would leave
    // the tab listening to the former models as well.
    ClearOnClosed();
    _playerSettings = Require(std::move(playerSettings), "playerSettings");
    _facebookInfo = Require(socialLogin.account(), "facebookInfo");
    _socialLogin = &socialLogin;
    _playerSettings->propertyChanged().Add(Bind<&UISettingsWindowSettingsTab::OnPlayerSettingsChanged>(this));
    _facebookInfo->propertyChanged().Add(Bind<&UISettingsWindowSettingsTab::OnFacebookInfoChanged>(this));

    // Sound and music are read once here, and this tab subscribes to no change of them. Only the
    // notification switch and the connection are followed afterwards.
    _soundButtonDisplay->setIsOn(localSettings.isSoundEnabled());
    _musicButtonDisplay->setIsOn(localSettings.isMusicEnabled());
    _notifyButtonDisplay->setIsOn(_playerSettings->notifyEnabled());
    _versionDisplay->setText(Lang::versionLabel.Format(version));
    // Has to come after `_socialLogin` is set, since it asks that service for the state.
    ShowConnection();
}

void UISettingsWindowSettingsTab::ClearOnClosed() {
    // The member is emptied before the handler is removed, so a repeated call finds null and does
    // nothing. That lets both `Setup` and the closing window call this freely.
    if (const Ref<IPlayerSettings> settings = std::exchange(_playerSettings, nullptr)) {
        settings->propertyChanged().Remove(Bind<&UISettingsWindowSettingsTab::OnPlayerSettingsChanged>(this));
    }
    if (const Ref<IBindableModel> info = std::exchange(_facebookInfo, nullptr)) {
        info->propertyChanged().Remove(Bind<&UISettingsWindowSettingsTab::OnFacebookInfoChanged>(this));
    }
    _socialLogin = nullptr;
}

void UISettingsWindowSettingsTab::OnPlayerSettingsChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    // Other properties of the player's settings change without any effect on this tab. The name is
    // compared as text, so renaming the property would silently stop the switch from following it.
    if (change.propertyName == "notifyEnabled") {
        _notifyButtonDisplay->setIsOn(_playerSettings->notifyEnabled());
    }
}

// Reads the state from the service and not from the change event, so the toggle and the text below
// it always come from the same answer.
void UISettingsWindowSettingsTab::ShowConnection() {
    const bool isConnected = _socialLogin->isLoggedIn();
    _fbButtonDisplay->setIsOn(isConnected);
    _fbMotivationTextDisplay->setText(isConnected ? Lang::settingsWindowFacebookConnectedMotivation.ToString()
                                                  : Lang::settingsWindowFacebookMotivation.ToString());
}

void UISettingsWindowCommunityRenderer::DescribeFields(FieldList& fields) {
    fields.Add("iconDisplay", &UISettingsWindowCommunityRenderer::_iconDisplay);
    fields.Add("titleDisplay", &UISettingsWindowCommunityRenderer::_titleDisplay);
    fields.Add("labelDisplay", &UISettingsWindowCommunityRenderer::_labelDisplay);
    fields.Add("actionButton", &UISettingsWindowCommunityRenderer::_actionButton);
}

void UISettingsWindowCommunityRenderer::OnStart() {
    // The community is looked up at the moment of the click, not when the callback is added. A
    // renderer that has been given other data therefore opens the community it shows now.
    _actionButton->AddTriggerCallback(Bind(this, [this] { context()->OpenCommunity(*data()); }));
}

// Without a community the icon and both texts are cleared, so nothing of the previous item
// remains.
void UISettingsWindowCommunityRenderer::OnDataChanged(const PropertyChangedEventArgs&) {
    const Ref<ICommunity> community = data();
    _iconDisplay->setResource(community ? community->iconRes() : nullptr);
    _titleDisplay->setText(community ? community->localizedTitle() : "");
    _labelDisplay->setText(community ? community->localizedDesc() : "");
}

void UISettingsWindowCommunityTab::DescribeFields(FieldList& fields) {
    fields.Add("communityDataGroup", &UISettingsWindowCommunityTab::_communityDataGroup);
    fields.Add("emptyCommunityPlate", &UISettingsWindowCommunityTab::_emptyCommunityPlate);
}

void UISettingsWindowCommunityTab::Setup(const std::vector<Ref<ICommunity>>& communities,
                                         ISettingsController& openCommunityContext) {
    // Plates from the previous `Setup` are removed first, or they would pile up with each call.
    // Each is switched off before it is destroyed, so it is out of sight even if destruction takes
    // effect later.
    for (const Ref<SceneObject>& plate : std::exchange(_emptyPlates, {})) {
        plate->SetActive(false);
        plate->Destroy();
    }
    // The context is set before the data, so that the renderers have a controller to call by the
    // time they have a community.
    _communityDataGroup->SetContext(Self(&openCommunityContext));
    _communityDataGroup->SetDataProvider(communities);
    // Fills the page up to three places: one community runs the loop for slots 1 and 2 and adds
    // two plates, none adds three, and three or more add nothing.
    for (auto slot = std::ssize(communities); slot < ITEMS_PER_PAGE; ++slot) {
        _emptyPlates.push_back(
            Engine::Current().scene().Instantiate(*_emptyCommunityPlate, &_communityDataGroup->object()));
    }
}

void UISettingsWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("settingsTabDisplay", &UISettingsWindow::_settingsTabDisplay);
    fields.Add("communityTabDisplay", &UISettingsWindow::_communityTabDisplay);
}

}  // namespace calverin
