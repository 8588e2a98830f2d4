// Reads templates, scenes, skeletons and state machines as the game will, and reports what it would refuse.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

inline constexpr std::string_view kSkeletonExtension = ".asset";
inline constexpr std::string_view kStateMachineExtension = ".machine";

void CheckAnimations(Inspection& inspection);
void CheckTemplates(Inspection& inspection);

}  // namespace calverin::content
