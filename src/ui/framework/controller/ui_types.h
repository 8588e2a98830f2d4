// The small vocabularies of the user interface's root, and the error domain of its tasks.
#pragma once

#include <string_view>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(Screen, None, Location, Game);

/// The two groups of the location screen's HUD.
NAMED_ENUM(ScreenUIElementType, None = 0, LocationScreenTop = 1, LocationScreenBottom = 2);
FLAG_OPERATORS(ScreenUIElementType);

NAMED_ENUM(UserActionHint, None, OpenNotebook, StartLevel);

struct UIErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.View.UI";
    enum {
        UNKNOWN,
        NOT_DEFINED,
        REQUIRED_VIEW_NOT_DEFINED,
        RESOURCES_LOAD_FAILED,
        SHOW_INFO_OVER_LOCATION_ANIMATION_FAILED,
        SHOW_INVESTIGATION_LAUNCH_SCREEN_FAILED,
        ANIMATION_FAILED,
        CHANGE_SCREEN_FAILED,
        AFTER_CHANGE_SCREEN_ACTIONS_FAILED,
    };
};

}  // namespace calverin
