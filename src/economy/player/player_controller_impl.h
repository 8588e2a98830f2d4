// The player controller. It also keeps the player's values in the diagnostics reports up to date.
#pragma once

#include <optional>

#include "app/settings/notify_enabled_record.h"
#include "economy/player/player_controller.h"
#include "presentation/video/intro_record.h"
#include "resources/path_resolver_provider.h"

namespace calverin {

class IAnalyticsController;
class IAudioController;
class IGameService;
class IInventoryController;
class ILivesController;
class IOptionsController;
class IGameClock;
class ITimeController;
class GameClockKeeper;

// Besides the player operations it serves narrower interfaces, so that code which needs just one
// record or flag does not depend on the coins and stars.
class PlayerController final : public Controller,
                               public IPlayerController,
                               public IPathResolverProvider,
                               public IIntroRecord,
                               public INotifyEnabledRecord {
public:
    // These are references: the controller owns none of them, and the time controller is still
    // needed when it is disposed.
    struct Collaborators {
        ITimeController& time;
        IOptionsController& options;
        ILivesController& lives;
        IInventoryController& inventory;
        IAnalyticsController& analytics;
        IAudioController& audio;
        IGameService& gameService;
        IGameClock& clock;
    };
    /// Makes the player model, and hands its lives and its inventory to their controllers. Before it, every operation
    /// but `current` and `isNewPrologue` throws.
    void Setup(const Collaborators& collaborators);

    const Ref<IPlayer>& current() const override { return _current; }
    // Also false before the set-up and after the disposal, when there is no model to ask.
    bool isNewPrologue() const override { return _current && _current->isNewPrologue(); }

    void SpendStars(int count, ItemSpendContext context) override;
    void AddStars(int count, ItemAcquireContext context) override;
    void SpendCoins(int count, ItemSpendContext context) override;
    void AddCoins(int count, ItemAcquireContext context) override;

    void AppRate(int rate) override;
    void AppRateShowed() override;

    bool introShowed() const override;
    void MarkIntroShowed() override;
    void SaveIntroShowed(DidComplete onComplete) override;

    void SaveNotifyEnabled(bool value, DidComplete onComplete) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Player; }
    void DoManagedDispose() override;

    Ref<IPlayer> CreatePlayer() const;
    void OnPlayerChanged(IBindableModel& player, const PropertyChangedEventArgs& change);
    void OnLivesChanged(IBindableModel& lives, const PropertyChangedEventArgs& change);

    // Optional because a struct of references cannot be made empty and filled later; `Setup` puts
    // it in place.
    std::optional<Collaborators> _with;
    // Shares its lives and inventory with their controllers, so a change made there shows here.
    // Null before the set-up and after the disposal.
    Ref<IPlayer> _current;
    // Kept so that the disposal can make it leave the time manager to which the set-up added it.
    Ref<GameClockKeeper> _clockKeeper;
};

}  // namespace calverin
