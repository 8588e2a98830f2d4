// The gestures that a character makes when idle or pleased, and the props that take part in them.
#pragma once

#include <string>
#include <vector>

#include "presentation/animation/animator.h"

namespace calverin {

namespace RandomAnimationName {
inline constexpr std::string_view ANIMATION_PREFIX = kRandomAnimationPrefix;
inline constexpr char WAVE[] = "Rand/Wave";
inline constexpr char CLEAN[] = "Rand/Clean";
inline constexpr char WARM_UP[] = "Rand/WarmUp";
inline constexpr char GET_BORED[] = "Rand/GetBored";
inline constexpr char YAWNS[] = "Rand/Yawns";
inline constexpr char WAITING[] = "Rand/Waiting";
inline constexpr char WRITE_IN_NOTEBOOK[] = "Rand/WriteInNotebook";

/// Refuses an empty name.
bool HasRandomAnimationPrefix(std::string_view animationName);
}  // namespace RandomAnimationName

namespace ApprovalAnimationName {
inline constexpr std::string_view ANIMATION_PREFIX = "Appr/";
inline constexpr char THUMBSUP[] = "Appr/ThumbsUp";
inline constexpr char APPLAUSE[] = "Appr/Applause";
inline constexpr char WAVE_FLAG[] = "Appr/WaveFlag";
inline constexpr char PARTY_POOPER[] = "Appr/PartyPopper";

/// Refuses an empty name.
bool HasApprovalAnimationPrefix(std::string_view animationName);
}  // namespace ApprovalAnimationName

/// An animated view below the character, which plays between two events of the gesture.
struct RelatedObjectAnimationParams {
    std::string viewId;
    std::string animationId;
    std::string startEventId;
    std::string stopEventId;
    /// Faces the screen, however the character is turned.
    bool is2D = false;

    auto operator<=>(const RelatedObjectAnimationParams&) const = default;
};

/// A view below the character, which is shown throughout the gesture.
struct RelatedObjectsParams {
    std::string viewId;
    bool is2D = false;
};

struct RandomAnimationParams {
    /// Whether the character first turns to the iso angle.
    bool isWithAngle = false;
    int angle = 0;
    std::vector<RelatedObjectAnimationParams> relatedObjectsAnimationParams{};
    std::vector<RelatedObjectsParams> relatedObjectsParams{};
};

/// Null for a gesture that the built-in table does not list.
const RandomAnimationParams* FindRandomAnimationParams(std::string_view characterUid, std::string_view animationName);

}  // namespace calverin
