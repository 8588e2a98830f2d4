// How a level was asked for, carried from the play request to the running level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace calverin {

struct PlayLevelParams {
    bool isReplay = false;
    /// Without the start-level window.
    bool autoStart = false;
    /// Without the window that shows the goals before play.
    bool skipGoals = false;

    bool operator==(const PlayLevelParams&) const = default;
};

}  // namespace calverin

/// The three flags mixed in 32 bits, so that equal requests hash alike and the value is the same on every platform.
template <>
struct std::hash<calverin::PlayLevelParams> {
    std::size_t operator()(const calverin::PlayLevelParams& params) const noexcept {
        constexpr std::uint32_t kPrime = 397;
        const std::uint32_t mixed =
            ((std::uint32_t{params.isReplay} * kPrime) ^ std::uint32_t{params.autoStart}) * kPrime ^
            std::uint32_t{params.skipGoals};
        return mixed;
    }
};
