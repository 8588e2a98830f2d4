// Everything that the rules expect of the application, for boards that are played without it.
#pragma once

#include "app/options/options.h"
#include "core/error_handler.h"
#include "game/level/game_ui_controller.h"
#include "game_harness/test_board.h"
#include "match3/rules/base/finish_callbacks.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {

// `DoExecute` does nothing, so once started the task goes on running, like a window left open. The
// using-declarations make `Succeed` and `Fail` public, so that a test can end it as the player's
// answer would.
class OfferWindowTask final : public Task {
public:
    using Task::Fail;
    using Task::Succeed;

private:
    void DoExecute() override {}
};

// Answers the options with the constants of `TestBoard`, so expected values in a test can be
// computed from the same numbers. What the rules ask for is written into the `BoardEvents` given
// by reference, which must outlive this object.
class BoardSurroundings final : public IGameplayOptions,
                                public IRewardOptions,
                                public IApplyBooster,
                                public IAddMovesOffer,
                                public IGameplayFinisher,
                                public IErrorHandler,
                                public IMetadataUpdater {
public:
    static constexpr int kHintDelayMilliseconds = 5000;

    explicit BoardSurroundings(BoardEvents& events) : _events(events) {}

    int passiveBoosterMovesCount() const override { return TestBoard::kBoosterMoves; }
    int passiveBoosterBombsCount() const override { return TestBoard::kBoosterBombs; }
    int accumulativeBonusMovesCount() const override { return TestBoard::kBonusMoves; }
    int hintDelayMilliseconds() const override { return kHintDelayMilliseconds; }
    int unlockBoosterPrizeCount() const override { return 0; }

    int coinsPerLevel() const override { return TestBoard::kLevelCoins; }
    int coinsLevelDifficultyMultiplier() const override { return TestBoard::kHardMultiplier; }
    int starsLevelDifficultyMultiplier() const override { return TestBoard::kHardMultiplier; }
    int bonusCoinsActivationBomb() const override { return TestBoard::kComboCoins; }
    int bonusCoinsActivationLine() const override { return TestBoard::kComboCoins; }
    int bonusCoinsActivationRainbow() const override { return TestBoard::kComboCoins; }
    int bonusCoinsActivationDynamite() const override { return TestBoard::kComboCoins; }

    void Activated() override { ++_events.boostersActivated; }
    void ApplyBooster() override { ++_events.boostersSpent; }
    void CancelBooster() override { ++_events.boostersCancelled; }

    // Each offer makes a new task and replaces `offerWindow`, so a test that needs an earlier one
    // must keep its own reference. `offers` keeps the number of each showing in order.
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList>, int showNum) override {
        _events.offers.push_back(showNum);
        return offerWindow = Make<OfferWindowTask>();
    }

    // Keeps the handler without calling it, so nothing after the finish happens until the test
    // uses it. A second finish overwrites the first.
    void FinishGame(Ref<IFinishGameHandler> handler, int moves, int bonusCoins, FinishGameReason reason) override {
        _events.finish = {std::move(handler), moves, bonusCoins, reason};
    }

    // Completes at once with an empty result, so a flow that waits for the error to be dealt with
    // goes on. The error itself is not recorded.
    void HandleError(Ref<Error>, DidComplete onComplete, bool) override { onComplete(Result()); }
    void UpdateUserMetadata(std::span<const DiagnosticCustomMetadata>) override {}
    void Dispose() override {}

    // Null until the first offer.
    Ref<OfferWindowTask> offerWindow;

private:
    BoardEvents& _events;
};

}  // namespace calverin
