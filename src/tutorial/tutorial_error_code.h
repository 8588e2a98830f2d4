// How the tutorial's tasks fail.
#pragma once

#include "core/feature/task_base.h"

namespace calverin {

struct TutorialErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Tutorial";
    // Numbered by position from `UNKNOWN` = 0 to `MOVE_CAMERA_FAILED` = 5, so a name inserted in
    // the middle shifts the codes after it.
    enum {
        UNKNOWN,
        TUTORIAL_WINDOW_SHOW_FAILED,
        CANT_SETUP_TUTORIAL,
        SERVICE_REQUEST_FAILED,
        POPUP_ANIMATION_FAILED,
        MOVE_CAMERA_FAILED,
    };
};

using TutorialTaskBase = DomainTask<TutorialErrorCode, LogSection::Tutorial>;

}  // namespace calverin
