// The operators of the conditions that story data and tutorials write as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(LogicOperator, None, And, Or);

/// Flags: at most is `Less | Equal`, at least `Greater | Equal`.
NAMED_ENUM_OF(MathRelation, std::uint8_t, Equal = 1, Less = 2, Greater = 4);
FLAG_OPERATORS(MathRelation);

/// "AND", "&&", "OR" or "||", in any letter case.
std::optional<LogicOperator> TryParseLogicOperator(std::string_view text);

/// Exactly ">", "<", ">=", "<=" or "=".
std::optional<MathRelation> TryParseMathRelation(std::string_view text);

/// Whether `a` stands in that relation to `b`.
constexpr bool Check(MathRelation relation, int a, int b) {
    return HasFlag(relation, a == b ? MathRelation::Equal : a < b ? MathRelation::Less : MathRelation::Greater);
}

}  // namespace calverin
