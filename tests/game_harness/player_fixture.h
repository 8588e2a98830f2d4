// An authenticated player on a real save, with the real economy and the local store.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/inventory/player_inventory.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "game_harness/service_fixture.h"
#include "game_harness/test_analytics.h"

namespace calverin {

/// What the economy has asked of the stand-ins around it.
struct EconomyCalls {
    /// "Bank", "Lives", "PurchaseComplete", "InvestigationPrize" or "DailyBonus <day>". Each closes at once.
    std::vector<std::string> windows;
    /// What the player does while a window is open, such as buying coins in the bank.
    std::function<void(const std::string& window)> whileOpen;
    /// Those that the player would have seen.
    std::vector<Ref<Error>> errors;
};

/// Binds and sets up the economy in a container that has the game service. Where the container lacks the windows,
/// audio, analytics, notifications or the error handler, it gets a stand-in. `calls` must outlive it.
void AssembleEconomy(IDependencyContrainer& container, EconomyCalls& calls);
/// Fills the player model from the answer of the authentication.
void ApplyAuthentication(IDependencyContrainer& container, const AuthResponseData& answer);

class PlayerFixture : public ServiceFixture {
protected:
    /// Starts the store, opens the save and authenticates, as start-up does. Call it again after `Kill`.
    void StartPlayer();

    template <class T>
    T& Shared() {
        return container().Shared<T>();
    }
    IPlayer& player();
    IPlayerLives& lives() { return *player().lives(); }

    TestAnalytics analytics;
    EconomyCalls calls;
};

}  // namespace calverin
