// The analytics controller. It publishes the dispatcher as soon as it is made, and completes each event of the economy
// with the player's level and chapter.
#pragma once

#include "core/injection/container.h"
#include "outward/analytics/analytics_controller.h"

namespace calverin {

// Declarations are enough for the references and pointers below, which spares those who include
// this header the player and story headers.
class IAnalyticsEventDispatcher;
class IChapterController;
class IPlayerController;
class IPlayerPrefs;

// Call `Setup` once the object is made and before any report. The short methods differ only in the
// item type, the id and the context they choose; the work common to them is in `Send`, so a new
// kind of item needs no more than another such method.
class AnalyticsController final : public Controller, public IAnalyticsController {
public:
    using Inject = Deps<IAnalyticsEventDispatcher>;
    explicit AnalyticsController(IAnalyticsEventDispatcher& eventDispatcher);

    // Only the addresses are kept, so the three objects must outlive the last report.
    void Setup(IPlayerController& playerController, IChapterController& chapterController, IPlayerPrefs& playerPrefs);

    void ClaimFirstInteraction(std::string_view actionId) override;

    // The type of `context` selects the alternative of the variant, and that alone makes this a
    // spending and the next method a gain.
    void SpentLives(int count, ItemSpendContext context) override { Send(PlayerItemType::Life, context, count); }
    void AcquireLives(int count, ItemAcquireContext context) override { Send(PlayerItemType::Life, context, count); }
    void AcquireUnlimitedLives(int seconds, ItemAcquireContext context) override {
        // The seconds travel in the count; the separate item type keeps them from being added up
        // with single lives.
        Send(PlayerItemType::UnlimitedLives, context, seconds);
    }
    void SpentBooster(BoosterType type, int count, ItemSpendContext context) override {
        // The booster's name becomes the item id. Without it all boosters would be reported under
        // the one name of their item type.
        Send(PlayerItemType::Booster, context, count, EnumName(type));
    }
    void AcquireBooster(BoosterType type, int count, ItemAcquireContext context) override {
        Send(PlayerItemType::Booster, context, count, EnumName(type));
    }
    void SpentStars(int count, ItemSpendContext context) override { Send(PlayerItemType::Star, context, count); }
    void AcquireStars(int count, ItemAcquireContext context) override { Send(PlayerItemType::Star, context, count); }
    void SpentCoins(int count, ItemSpendContext context) override { Send(PlayerItemType::Coin, context, count); }
    void AcquireCoins(int count, ItemAcquireContext context) override { Send(PlayerItemType::Coin, context, count); }
    void AcquireAdditionalMoves(int count, ItemAcquireContext context) override {
        Send(PlayerItemType::AdditionalMoves, context, count);
    }
    void AcquireGameComboBonus(ComboType type, int count, ItemAcquireContext context) override {
        Send(PlayerItemType::GameComboBonus, context, count, EnumName(type));
    }
    void AcquireMissionActionSpeedUp(std::uint16_t missionNum, std::uint16_t actionIndex,
                                     ItemAcquireContext context) override {
        // Mission 3, action 1 gives "3:1". The colon keeps mission 1, action 11 ("1:11") apart
        // from mission 11, action 1 ("11:1").
        Send(PlayerItemType::MissionActionSpeedUp, context, 1, Concat(missionNum, ":", actionIndex));
    }

private:
    LogSection defaultLogSection() const override { return LogSection::Analytics; }

    /// Without an `itemId` the item goes by the name of its type.
    void Send(PlayerItemType type, std::variant<ItemAcquireContext, ItemSpendContext> context, int count,
              std::string itemId = {});
    void DoManagedDispose() override;

    IAnalyticsEventDispatcher& _eventDispatcher;
    // Null until `Setup`, as are the two below; the methods that use them check for a completed
    // setup first.
    IPlayerController* _playerController = nullptr;
    IChapterController* _chapterController = nullptr;
    IPlayerPrefs* _playerPrefs = nullptr;
};

}  // namespace calverin
