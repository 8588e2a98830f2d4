// The failures of the character tasks.
#pragma once

#include "core/feature/task_base.h"

namespace calverin {

struct CharacterErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Character";
    // The values count up from 0, so `CHARACTER_NOT_FOUND` is 7. Add new ones at the end, or the
    // numbers after them shift.
    enum {
        UNKNOWN,
        SCENE_VIEW_NOT_FOUND,
        CHARACTER_VIEW_NOT_FOUND,
        POINT_NOT_FOUND,
        CHARACTER_VIEW_AND_POINT_NOT_FOUND,
        PATH_NOT_FOUND,
        INVALID_SPEED_MULTIPLY,
        CHARACTER_NOT_FOUND,
        WALK_TO_OBJECT_FAILED,
    };
};

}  // namespace calverin
