// The error domain of videos.
#pragma once

#include "core/feature/task_base.h"

namespace calverin {

// Names the domain and the numeric codes by which callers of the video tasks tell failures apart.
struct VideoErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Video";
    // Left unscoped, so that the values convert to the plain int code of an error.
    enum {
        UNKNOWN = 0,
        LOAD_VIDEO_FAILED = 2,
        PREPARE_VIDEO_FAILED = 2,
        PLAYING_VIDEO_FAILED = 3,
        PLAYING_INTRO_FAILED = 4,
        CAMERA_IS_REQUIRED = 5,
        DISABLE_SHOW_INTRO_FAILED = 6,
        SHOW_LOAD_ERROR_ALERT_FAILED = 7,
    };
};

using VideoTask = DomainTask<VideoErrorCode, LogSection::Video>;

}  // namespace calverin
