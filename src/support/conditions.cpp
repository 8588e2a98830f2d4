/*
 * Turns the operators of written conditions into enum values, and gives an empty optional for text
 * it does not know.
 */
#include "support/conditions.h"

#include "base/text.h"

namespace calverin {

std::optional<LogicOperator> TryParseLogicOperator(std::string_view text) {
    const std::string word = ToUpper(text);
    if (word == "AND" || word == "&&") {
        return LogicOperator::And;
    }
    if (word == "OR" || word == "||") {
        return LogicOperator::Or;
    }
    return std::nullopt;
}

std::optional<MathRelation> TryParseMathRelation(std::string_view text) {
    static constexpr std::pair<std::string_view, MathRelation> signs[] = {
        {">", MathRelation::Greater},
        {"<", MathRelation::Less},
        {">=", MathRelation::Greater | MathRelation::Equal},
        {"<=", MathRelation::Less | MathRelation::Equal},
        {"=", MathRelation::Equal},
    };
    // The whole text is compared, so ">=" cannot match ">" first and the order of the table is
    // free. It gives 4 | 1 = 5, and a space beside the sign matches nothing.
    for (const auto& [sign, relation] : signs) {
        if (text == sign) {
            return relation;
        }
    }
    return std::nullopt;
}

}  // namespace calverin
