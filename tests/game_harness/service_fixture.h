// The real game service on a save in a temporary folder, with the real options, clock and preferences.
#pragma once

#include <functional>
#include <optional>

#include "app/options/options_data.h"
#include "game_harness/save_file.h"
#include "game_harness/task_fixtures.h"
#include "harness/engine_fixture.h"
#include "service/auth_service.h"
#include "service/game_service.h"
#include "service/info_service.h"
#include "service/shop_service.h"

namespace calverin {

class ServiceFixture : public EngineFixture {
protected:
    /// Binds the service and what it needs, but connects nothing yet.
    ServiceFixture();

    /// For a test to bind more into. It is replaced by `Restart`.
    IDependencyContrainer& container() { return **_container; }
    IGameService& game() { return container().Shared<IGameService>(); }
    IInfoService& info() { return container().Shared<IInfoService>(); }
    IShopService& shop() { return container().Shared<IShopService>(); }

    /// Loads `options` and opens the save.
    Result Connect();
    /// Connects and authenticates, as start-up does.
    ResultOf<AuthResponseData> Start();
    /// Drops everything as a kill would, keeping the folder and the time, and binds anew.
    void Kill();
    ResultOf<AuthResponseData> Restart();

    /// Makes a request and steps frames until it is answered: `Ask(game(), &IGameService::DoAction, 1, 0, 1)`.
    template <class EndPoint, class Method, class... Arguments>
    Result Ask(EndPoint& endPoint, Method request, const Arguments&... arguments) {
        const Outcome outcome;
        (endPoint.*request)(arguments..., outcome.callback());
        return Await(outcome);
    }
    Result Await(const Outcome& outcome);

    /// Changes the stored player in a way that the running service sees.
    void EditPlayer(const std::function<void(PlayerData&)>& edit);
    SaveFile save() const;
    /// The service's own connection, for its write hook.
    SaveDatabase& connection();

    DateTime now();
    /// Forwards or back.
    /// Moves the device's clock, as a person does; the game's clock goes on by its rule.
    void JumpClock(TimeSpan span);
    /// Lets real time pass without a frame.
    void PassRealTime(TimeSpan span);
    /// Sets the device's clock to the game's, which it then moves with.
    void PutClockRight();

    /// The defaults of the record, with 1000 coins to start, 100 levels and one season of chapters 0 to 4.
    OptionsData options;

private:
    void BindAll();

    std::optional<TestContainer> _container;
};

}  // namespace calverin
