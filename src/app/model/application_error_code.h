// The errors of the application controller and the start-up steps, and the bases of their tasks.
#pragma once

#include <string_view>

#include "core/feature/progress_task_base.h"

namespace calverin {

// Names the failures that the two task aliases below share, one for plain tasks and one built on
// `ProgressTaskBase`. The values are implicit and run from 0 for `UNKNOWN` to 15 for
// `TAKE_DAILY_BONUS_FAILED`, so an entry put in the middle renumbers those after it. Other domains
// also start at 0, so a number identifies an error only together with `kDomain`.
struct ApplicationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Application";
    enum {
        UNKNOWN,
        STARTUP_CONNECT_FAILED,
        STARTUP_AUTH_FAILED,
        STARTUP_LOAD_SAVED_GAME_FAILED,
        STARTUP_INVALID_SAVED_GAME_DATA,
        STARTUP_LOAD_CHAPTER_FAILED,
        STARTUP_NOTIFICATION_SET_STATUS_FAILED,
        SHOW_ENABLE_NOTIFICATION_WINDOW_FAILED,
        SET_DISABLE_NOTIFICATION_FAILED,
        PREPARE_INTRO_FAILED,
        INTRO_VIDEO_PLAYER_NOT_PREPARED,
        CURRENT_LOCALE_REQUIRED,
        INITIALIZE_PUSH_NOTIFICATIONS_FAILED,
        STARTUP_LOAD_ASSETS_FAILED,
        STARTUP_LOAD_COMMON_ES_FAILED,
        TAKE_DAILY_BONUS_FAILED,
    };
};

using ApplicationTask = DomainTask<ApplicationErrorCode, LogSection::Application>;
using ApplicationProgressTask = DomainTask<ApplicationErrorCode, LogSection::Application, ProgressTaskBase>;

}  // namespace calverin
