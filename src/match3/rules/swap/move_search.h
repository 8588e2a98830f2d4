// Looks for a move by trying real swaps on the live board and putting each back before anything is shown.
#pragma once

#include <array>

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// A shuffle has been requested and has yet to move anything.
bool IsShufflePending(const StateContext& state);

/// Asks for a search at the start and after every real change of a position.
class FindAvailablePlayerActionsIntentSystem final : public GroupEventSystem {
public:
    explicit FindAvailablePlayerActionsIntentSystem(const LevelScope& level);

    void Initialize() override;
    void Execute() override;

private:
    void OnBoardChanged();

    StateContext& _state;
    GameGroup _placed;
    bool _isSearchDue = true;
};

/// Once the board is at rest, sets `AvailablePlayerAction` or else `Shuffle`.
class FindAvailablePlayerActionsFeature final : public Feature {
public:
    explicit FindAvailablePlayerActionsFeature(const SystemSource& systems);

    void Execute() override;

private:
    static constexpr std::array _filterPriority{PlayerActionFilter::ElementSwap, PlayerActionFilter::SuperComboActivate,
                                                PlayerActionFilter::ComboSwapActivate};

    bool IsSearchDue() const;
    void SearchSwaps();

    /// Tries every pair of one orientation, line by line, wrapping round from `start`.
    bool TrySwapPairwise(Position start, bool byColumns);
    void OfferTapOrShuffle();

    GameContext& _game;
    StateContext& _state;
    InputContext& _input;
    IRandomGenerator& _random;
    GameGroup _tappableCombos;
};

}  // namespace calverin
