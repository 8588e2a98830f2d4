// The settings window: a tab of switches and links, and a tab of the game's communities.
#pragma once

#include <string>
#include <vector>

#include "app/options/community.h"
#include "app/settings/settings_controller.h"
#include "ui/framework/controls/ui_toggle.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/views/ui_window.h"

namespace platform {
class Template;
}

namespace calverin {

class DataGroup;
class IPlayerSettings;
class ISocialLoginSwitch;
class UIImage;

/// Fields: supportButtonDisplay, markButtonDisplay, fbButtonDisplay, notifyButtonDisplay, musicButtonDisplay,
/// soundButtonDisplay, fbMotivationTextDisplay, versionDisplay.
class UISettingsWindowSettingsTab final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    // The buttons are handed out so that the task showing the window can attach its own click
    // handlers; the tab itself handles no clicks.
    const Ref<UIButton>& supportButtonDisplay() const { return _supportButtonDisplay; }
    const Ref<UIButton>& markButtonDisplay() const { return _markButtonDisplay; }
    const Ref<UIToggleButton>& fbButtonDisplay() const { return _fbButtonDisplay; }
    const Ref<UIToggleButton>& notifyButtonDisplay() const { return _notifyButtonDisplay; }
    const Ref<UIToggleButton>& musicButtonDisplay() const { return _musicButtonDisplay; }
    const Ref<UIToggleButton>& soundButtonDisplay() const { return _soundButtonDisplay; }

    /// It follows the player's settings and the connection until `ClearOnClosed`.
    void Setup(const ILocalSettings& localSettings, Ref<IPlayerSettings> playerSettings,
               ISocialLoginSwitch& socialLogin, const std::string& version);
    // Ends both subscriptions and forgets the models and the service. It may be called repeatedly,
    // or before any `Setup`.
    void ClearOnClosed();

private:
    void OnPlayerSettingsChanged(IBindableModel& settings, const PropertyChangedEventArgs& change);
    // Any change of the account refreshes the connection, whichever property it was.
    void OnFacebookInfoChanged(IBindableModel&, const PropertyChangedEventArgs&) { ShowConnection(); }
    // May run only between `Setup` and `ClearOnClosed`, because it uses `_socialLogin` without
    // checking it.
    void ShowConnection();

    Ref<UIButton> _supportButtonDisplay;
    Ref<UIButton> _markButtonDisplay;
    Ref<UIToggleButton> _fbButtonDisplay;
    Ref<UIToggleButton> _notifyButtonDisplay;
    Ref<UIToggleButton> _musicButtonDisplay;
    Ref<UIToggleButton> _soundButtonDisplay;
    Ref<UIRichText> _fbMotivationTextDisplay;
    Ref<UIRichText> _versionDisplay;
    // Kept for the whole subscription, because the handler has to be removed from the very object
    // it was added to.
    Ref<IPlayerSettings> _playerSettings;
    /// Both set from `Setup` until `ClearOnClosed`.
    ISocialLoginSwitch* _socialLogin = nullptr;
    // Serves only as the source of change events; whether the player is connected is asked of
    // `_socialLogin`.
    Ref<IBindableModel> _facebookInfo;
};

/// Fields: iconDisplay, titleDisplay, labelDisplay, actionButton.
class UISettingsWindowCommunityRenderer final : public DataRenderer<ICommunity, ISettingsController> {
public:
    static void DescribeFields(FieldList& fields);

private:
    // Attaches the click callback once, apart from the data, so new data does not add a second
    // one.
    void OnStart() override;
    void OnDataChanged(const PropertyChangedEventArgs& change) override;

    Ref<UIImage> _iconDisplay;
    Ref<UIRichText> _titleDisplay;
    Ref<UIRichText> _labelDisplay;
    Ref<UIButton> _actionButton;
};

/// Fields: communityDataGroup, emptyCommunityPlate (the template that fills a page up).
class UISettingsWindowCommunityTab final : public UIComponent {
public:
    // The number of places that plates fill up to, not a limit on the communities shown.
    static constexpr int ITEMS_PER_PAGE = 3;

    static void DescribeFields(FieldList& fields);

    // Can be called again for a reused window: the list is replaced and the old plates are
    // removed. The controller becomes the renderers' context, through which a click opens a
    // community.
    void Setup(const std::vector<Ref<ICommunity>>& communities, ISettingsController& openCommunityContext);

private:
    Ref<DataGroup> _communityDataGroup;
    Ref<Template> _emptyCommunityPlate;
    // The plates made by the last `Setup`, remembered so that the next one can destroy them. They
    // stay in place when the window closes.
    std::vector<Ref<SceneObject>> _emptyPlates;
};

/// Fields: settingsTabDisplay, communityTabDisplay.
class UISettingsWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Settings; }
    // Both tab accessors dereference their field, so the tabs have to be linked in the scene
    // before anyone uses the window.
    UISettingsWindowSettingsTab& settingsTabDisplay() const { return *_settingsTabDisplay; }
    UISettingsWindowCommunityTab& communityTabDisplay() const { return *_communityTabDisplay; }

private:
    // Only the settings tab subscribes to models, so only it needs clearing when the window
    // closes.
    void DoClearOnClosed() override { _settingsTabDisplay->ClearOnClosed(); }

    Ref<UISettingsWindowSettingsTab> _settingsTabDisplay;
    Ref<UISettingsWindowCommunityTab> _communityTabDisplay;
};

}  // namespace calverin
