/*
 * Assembles the economy in a container and starts a player on it. One object stands in for the
 * windows, sound, notifications and error handling around the economy, and notes in `EconomyCalls`
 * what it was asked. It is bound first, so that the real economy controllers find it when they are
 * bound and set up. `StartPlayer` then runs the whole sequence: assembly, store, authentication,
 * filling of the player model, and last the purchase service.
 */
#include "game_harness/player_fixture.h"

#include "core/error_handler.h"
#include "economy/economy_bindings.h"
#include "economy/economy_windows.h"
#include "economy/lives/lives_restore_notification.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize_controller.h"
#include "economy/products/product_storage_controller.h"
#include "economy/store/purchase_service.h"
#include "editor/match3_analytics.h"
#include "presentation/audio/audio_controller.h"

namespace calverin {
namespace {

/// Everything around the economy. It shows, plays and sends nothing.
class EconomySurroundings final : public Controller,
                                  public IEconomyWindows,
                                  public IConnectionErrorHandler,
                                  public IAudioController,
                                  public ILivesRestoreNotification {
public:
    EconomySurroundings(IDependencyContrainer& container, EconomyCalls& calls) : _container(container), _calls(calls) {}

    Ref<ITask> CreateShowBankWindow() override { return Window("Bank"); }
    Ref<ITask> CreateShowLivesWindow(Ref<IPlayerLives>) override { return Window("Lives"); }
    bool IsLivesWindowOpened() const override { return false; }
    Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct>) override { return Window("PurchaseComplete"); }
    Ref<ITask> CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>> prizes) override {
        return Window("InvestigationPrize", prizes);
    }
    // Days count from 1: day 3 records "DailyBonus 3" and gives only `prizes[2]`. `at` throws for
    // day 0 or a day beyond the list.
    Ref<ITask> CreateShowDailyBonusWindow(std::vector<Ref<IPrize>> prizes, int day) override {
        return Window(Concat("DailyBonus ", day), {prizes.at(day - 1)});
    }

    // A cancellation by the user is not recorded, since the player would see no message for it.
    // `onComplete` is called in both cases, so the caller never hangs on an error.
    void HandleError(Ref<Error> error, DidComplete onComplete, bool) override {
        if (!ErrorExtension::IsUserCancelled(error)) {
            _calls.errors.push_back(error);
        }
        onComplete(Result());
    }
    void HandleError(Ref<Error> error, DidComplete onComplete, std::string, bool isLogError) override {
        HandleError(std::move(error), std::move(onComplete), isLogError);
    }

    bool isPlayingMusic() const override { return false; }
    Ref<IAudioPlayer> musicPlayer() const override { return nullptr; }
    void StartSoundtrack(SoundTrackType) override {}
    void PlaySoundEffect(SoundEffect) override {}
    void StopSoundtrack(float) override {}
    void RestartSoundtrackIfExist() override {}
    Ref<ITask> CreateStartSoundtrack(SoundTrackType, bool) override { return nullptr; }
    Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect) override { return nullptr; }
    Ref<ITask> CreateAudioPlayer(const Asset&, AudioPlayerType) override { return nullptr; }
    void ClearSoundEffect(SoundEffect) override {}
    void ClearSoundTrack() override {}
    void AddSoundTrackAsset(const Asset&) override {}

    void SetupLivesRestoreNotification() override {}

    // Binds this one object to each listed interface that the container doesn't have yet. The fold
    // goes through the list in order, and a binding made earlier by a test is left alone, so a
    // test can supply its own version of a single interface.
    template <class... Interfaces>
    void StandInFor() {
        (void(_container.ContainsBindingFor<Interfaces>() ? _container : _container.BindTo<Interfaces>(Self(this))),
         ...);
    }

private:
    LogSection defaultLogSection() const override { return LogSection::Player; }

    // Nothing happens when the window is created; the work runs when the task is executed. The
    // name is recorded first, then `whileOpen` acts as the player, and only then are the prizes
    // consumed, so the callback still sees the state before them. `name` and `won` are captured by
    // value because the task outlives this call.
    Ref<ITask> Window(std::string name, std::vector<Ref<IPrize>> won = {}) {
        return _container.Shared<ICommonTaskFactory>().CreateCall(Bind(this, [this, name, won] {
            _calls.windows.push_back(name);
            if (_calls.whileOpen) {
                _calls.whileOpen(name);
            }
            _container.Shared<IPrizeController>().ConsumePrizes(won, ItemAcquireContext::Prize);
        }));
    }

    IDependencyContrainer& _container;
    EconomyCalls& _calls;
};

}  // namespace

void AssembleEconomy(IDependencyContrainer& container, EconomyCalls& calls) {
    Make<EconomySurroundings>(container, calls)
        ->StandInFor<IEconomyWindows, IErrorHandler, IConnectionErrorHandler, IAudioController,
                     ILivesRestoreNotification>();
    if (!container.ContainsBindingFor<IAnalyticsController>()) {
        container.BindSingleton<IAnalyticsController, editor::Match3AnalyticsController>();
    }
    // `BindEconomy` must come first, as the setups after it work on what it binds.
    for (const auto step : {BindEconomy, SetupLivesController, SetupInventoryController, SetupPlayerController,
                            SetupProductStorageController, SetupPurchaseController, SetupInAppController,
                            SetupBankController, SetupPrizeController}) {
        step(container);
    }
}

// Needs a current player, so the economy must have been assembled before.
void ApplyAuthentication(IDependencyContrainer& container, const AuthResponseData& answer) {
    IPlayer& player = *container.Shared<IPlayerController>().current();
    player.Update(answer.player, answer.tutorial);
    player.inventory()->Update(answer.inventory);
}

void PlayerFixture::StartPlayer() {
    AssembleEconomy(container(), calls);
    Shared<IProductStorageController>().InitializeInAppPurchase();
    Step(5);
    const ResultOf<AuthResponseData> answer = Start();
    // The assertion returns from this function only. After a failed start the player model stays
    // unfilled, while the test body goes on unless it checks for the failure.
    ASSERT_FALSE(answer.error()) << ToText(answer.error());
    ApplyAuthentication(container(), answer.value());
    Shared<IPurchaseService>().OnApplicationStarted();
}

IPlayer& PlayerFixture::player() {
    return *Shared<IPlayerController>().current();
}

}  // namespace calverin
