// Short ways to ask for things, shared by the tests of the game service.
#pragma once

#include <gmock/gmock.h>

#include "economy/inventory/inventory_item.h"
#include "game_harness/service_fixture.h"
#include "match3/model/level/game_params.h"
#include "match3/model/level/goal.h"
#include "service/service_error_code.h"

namespace calverin {

/// The codes of an error and its causes, outermost first; empty for a success.
inline std::vector<int> Codes(const Result& result) {
    std::vector<int> codes;
    // Follows the causes down to the innermost, so a refused request that wraps another yields
    // both codes, such as LOAD_DATA_FAILED, PRODUCT_NOT_FOUND.
    for (Ref<Error> error = result.error(); error; error = error->parentError()) {
        codes.push_back(error->code());
    }
    return codes;
}

// Compares the error's text and not a flag, so a failing test prints what went wrong.
#define EXPECT_GRANTED(result) EXPECT_EQ(ToText((result).error()), "null")
// The whole chain has to match: a cause too many or too few fails the test as well.
#define EXPECT_REFUSED(result, ...) EXPECT_EQ(Codes(result), (std::vector<int>{__VA_ARGS__}))

// Derives from the error codes so that tests can name them without a prefix.
class RequestsFixture : public ServiceFixture, public ServiceErrorCode {
protected:
    template <class Method, class... Arguments>
    Result Game(Method request, const Arguments&... arguments) {
        return Ask(game(), request, arguments...);
    }

    // The boosters are those chosen for the level; the player need not own them here. The result
    // carries the id of the attempt, which Finish needs.
    Result StartLevel(int level = 1, std::vector<BoosterType> boosters = {},
                      LevelDifficulty difficulty = LevelDifficulty::Normal) {
        LevelData data;
        data.level = level;
        data.movesCount = 20;
        data.difficulty = difficulty;
        const auto params = Make<GameParams>(std::vector<Ref<IGoal>>{Make<Goal>(GoalType::Collect, 1)}, data, boosters,
                                             nullptr, Make<ModelList<Ref<IInventoryBooster>>>(), nullptr);
        return Game(&IGameService::StartGame, *params);
    }

    // Takes the result of a granted StartLevel. The 7 and the 3 come back as moves and goals in
    // the rows that tests read from player_game.
    Result Finish(const Result& started, FinishGameReason reason, int bonusCoins = 0) {
        return Game(&IGameService::FinishGame, started.data().As<PlayerGameData>().id, 7, 3, reason, bonusCoins);
    }

    // The price counts for a speed-up; other products cost what the catalogue says.
    Result Buy(const std::string& uid, std::uint32_t price = 0) {
        return Ask(shop(), &IShopService::PurchaseProduct, uid, price, "");
    }
    Result Checkout(const std::string& uid, const std::string& transaction) {
        return Ask(shop(), &IShopService::CheckoutPurchasedProduct, uid, transaction);
    }

    std::string Stored(std::string_view key) {
        return save().Rows(Concat("SELECT value FROM player_param WHERE key = '", key, "'"));
    }
};

}  // namespace calverin
