/*
 * Gives combos and super-combos one way to post a hit, to walk along an axis and to pick crystals
 * by colour. An intent pairs the cell with the id of what struck it.
 */
#include "match3/rules/combo/strike.h"

#include <algorithm>
#include <array>

#include "match3/model/queries/entity_queries.h"

namespace calverin {

StateEntity& CreateHitIntent(StateContext& state, Position cell, HitSourceType sourceType, int sourceId) {
    StateEntity& intent = state.CreateEntity();
    intent.AddHitIntent(cell, sourceType);
    intent.AddSource(sourceId);
    return intent;
}

std::span<const Position> DirectionsOf(Axis2D axis) {
    // The order matters, since each axis is cut out as the first or last two entries. The array is
    // static so that the returned span outlives the call.
    static constexpr std::array directions{Position::right(), Position::left(), Position::down(), Position::up()};
    const std::span<const Position> all = directions;
    return axis == Axis2D::Horizontal ? all.first(2) : axis == Axis2D::Vertical ? all.last(2) : all;
}

ColoredElements::ColoredElements(GameContext& game)
    : _elements(game.GetGroup(AllOf(GameMatcher::Color, GameMatcher::FieldElement, GameMatcher::Position)
                                  .NoneOf(GameMatcher::Collected, GameMatcher::Destroyed))) {}

ElementColor ColoredElements::MostFrequentColor() const {
    std::array<int, kNumColors> counts{};
    for (const GameEntity& element : _elements) {
        ++counts.at(ToIndex(element.color().value));
    }
    // The first of equal maxima wins: counts of 0, 3, 5, 5 give index 2. An empty board gives
    // index 0.
    return ToColor(static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin()));
}

std::vector<GameEntity*> ColoredElements::TargetsOf(ElementColor color) const {
    // A copy, so the filtering leaves the group untouched.
    std::vector<GameEntity*> targets = _elements.entities().ToVector();
    std::erase_if(targets, [color](const GameEntity* element) {
        return element->color().value != color || element->isAnimationLocked() || element->isTargetLocked() ||
               !IsValidForMatch(element);
    });
    return targets;
}

}  // namespace calverin
