// The error domain of the window framework.
#pragma once

#include <string_view>

namespace calverin {

struct WindowErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Window";
    enum {
        UNKNOWN,
        INTERRUPTED,
        PREPARE_FAILED,
        WINDOW_IS_OPENED,
        WINDOW_CORRUPTED_OR_NOT_READY,
        WINDOW_DATA_NOT_LOADED,
        ANIMATION_FAILED,
        PRODUCT_PRICES_NOT_AVAILABLE,
        WINDOW_INSTANCE_IS_NOT_SET,
    };
};

}  // namespace calverin
