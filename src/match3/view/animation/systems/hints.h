// Shows the available move after a while of idle play, and takes the hint away when anything happens.
//
// The wait is an animation request too; while it lives, a feature lock keeps `HintDisplayLocked` on the move.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

class HintFeature final : public Feature {
public:
    explicit HintFeature(const SystemSource& systems);
};

}  // namespace calverin
