// The errors of the settings.
#pragma once

#include <string_view>

namespace calverin {

struct SettingsErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Settings";
    enum {
        UNKNOWN,
        CANT_GET_PUSH_NOTIFICATION_PERMISSION_INFO,
        FETCH_REMOTE_SETTING_FAILED,
        HIDE_SETTINGS_PANEL_FAILED
    };
};

}  // namespace calverin
