// The failures of animations and of whatever plays them.
#pragma once

#include <string_view>

namespace calverin {

// The codes count up from 0 in the order listed, which makes `PLAY_FAILED_ANIMATION_NOT_FOUND` 3
// and `ANIMATION_INTERRUPTED` 7. A code inserted in the middle renumbers those after it. The enum
// is unscoped, so a code passes as the plain `int` that `AnimationTaskBase` hands to `describe`.
struct AnimationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Animation";
    enum {
        UNKNOWN,
        COROUTINE_INVOCATION_FAILED,
        PLAY_FAILED_UNKNOWN,
        PLAY_FAILED_ANIMATION_NOT_FOUND,
        PLAY_FAILED_INVALID_STATE,
        ANIMATED_VIEW_NOT_FOUND,
        ANIMATED_VIEW_PARENT_NOT_FOUND,
        ANIMATION_INTERRUPTED,
        SET_TRIGGER_FAILED,
        PLAY_FAILED_TWEEN_CREATION_FAILED,
        LONGER_THAN_MAX_DURATION,
        FADE_SCREEN_FAILED,
        DELAY_FAILED,
        TASK_SET_UP_INCORRECTLY,
        FIELD_APPEAR_FAILED,
        OBJECT_NOT_ACTIVE,
        PLAY_RANDOM_ANIMATION_FAILED,
        GET_RANDOM_ANIMATION_PARAMS_FAILED,
        HIDE_SETTINGS_PANEL_FAILED,
    };
};

}  // namespace calverin
