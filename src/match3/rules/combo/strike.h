// What combos and super-combos share in choosing and striking their targets.
#pragma once

#include <span>
#include <vector>

#include "match3/model/contexts.h"

namespace calverin {

/// A hit on the cell, which the views may hold back until their effect reaches it.
StateEntity& CreateHitIntent(StateContext& state, Position cell, HitSourceType sourceType, int sourceId);

/// Right and left, down and up, or all four for `None`.
std::span<const Position> DirectionsOf(Axis2D axis);

/// The crystals and caskets on the board, as a rainbow sees them.
class ColoredElements {
public:
    explicit ColoredElements(GameContext& game);

    /// Ties go to the lower colour; `None` when nothing has a colour.
    ElementColor MostFrequentColor() const;
    /// The crystals of the colour that nothing else has a hold on.
    std::vector<GameEntity*> TargetsOf(ElementColor color) const;

private:
    GameGroup _elements;
};

}  // namespace calverin
