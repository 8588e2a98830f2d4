// The error domain of the tasks that work on views.
#pragma once

#include <string_view>

namespace calverin {

struct ViewErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.View";
    enum {
        UNKNOWN,
        VIEW_NOT_FOUND,
        UI_VIEW_NOT_FOUND,
        SCENE_VIEW_NOT_FOUND,
        TARGET_SCENE_OBJECT_NOT_FOUND,
        OPERATION_FAILED,
    };
};

}  // namespace calverin
