// The combo that a match of four or more leaves behind.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// A line for four, a rainbow for five in a row, a bomb for any other five, a dynamite for more.
class MatchComboFeature final : public Feature {
public:
    explicit MatchComboFeature(const SystemSource& systems);
};

}  // namespace calverin
