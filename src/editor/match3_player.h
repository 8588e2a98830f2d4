// A player for levels in the editor: lives and boosters that never run out, and nothing stored.
#pragma once

#include "app/settings/notify_enabled_record.h"
#include "economy/inventory/inventory_item.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "presentation/video/intro_record.h"

namespace calverin {
class IInventoryController;
class ILivesController;
}  // namespace calverin

namespace calverin::editor {

/// Always 999, which no level can spend.
class Match3PlayerLives final : public Model, public IPlayerLives {
public:
    static constexpr int kCount = 999;

    int count() const override { return kCount; }
    void setCount(int /*value*/) override {}
    DateTime infLives() const override { return {}; }
    TimedWait unlimitedWait() const override { return {}; }
    const Ref<ITimer>& restoreTimer() const override { return _noTimer; }
    const Ref<ITimer>& unlimitedTimer() const override { return _noTimer; }

    /// Refused, as is the release.
    void SetRestoreTime(DateTime dateTime) override;
    void SetUnlimitedTime(DateTime dateTime) override;
    void SetUnlimitedWait(TimedWait wait) override { SetUnlimitedTime(wait.due); }
    void StartRestore() override;
    void Update(const LivesData& data) override;

    std::string ToString() const override { return "Match3PlayerLives"; }

private:
    void WillDispose() override;

    Ref<ITimer> _noTimer;
};

/// A booster whose count stays as it was made, however many are spent.
class Match3InventoryItem final : public ChildModel<IPlayerInventory>, public IInventoryBooster {
public:
    /// Refuses an empty item.
    explicit Match3InventoryItem(Ref<IInventoryBooster> model);

    InventoryItemType itemType() const override { return _model->itemType(); }
    int count() const override { return _model->count(); }
    void SetCount(int /*count*/) override {}
    BoosterType item() const override { return _model->item(); }
    Ref<IBoosterProduct> product() const override { return _model->product(); }
    void setProduct(Ref<IBoosterProduct> product) override { _model->setProduct(std::move(product)); }

    std::string ToString() const override { return "Match3InventoryItem"; }

private:
    Ref<IInventoryBooster> _model;
};

/// 99 of every booster. Its values change silently; what the editor has no use for is refused.
class Match3Player final : public Model, public IPlayer {
public:
    static constexpr int kBoosterCount = 99;

    Match3Player();

    /// Gives the inventory its boosters again, after a controller has set it up with its own.
    void StockBoosters();

    const Ref<IPlayerLives>& lives() const override { return _lives; }
    const Ref<IPlayerSettings>& settings() const override { return _settings; }
    const Ref<IPlayerInventory>& inventory() const override { return _inventory; }
    const Ref<IPlayerEnigma>& enigma() const override { return _enigma; }

    int cash() const override { return _cash; }
    void SetCash(int value) override { _cash = value; }
    int stars() const override { return _stars; }
    void SetStars(int value) override { _stars = value; }
    int level() const override { return _level; }
    void setLevel(int value) override { _level = value; }
    const std::string& mouseName() const override { return _mouseName; }
    void setMouseName(std::string value) override { _mouseName = std::move(value); }
    bool introShowed() const override { return _introShowed; }
    void setIntroShowed(bool value) override { _introShowed = value; }
    int appRate() const override { return _appRate; }
    void setAppRate(int value) override { _appRate = value; }
    DateTime appRateShowed() const override { return _appRateShowed; }
    void setAppRateShowed(DateTime value) override { _appRateShowed = value; }
    int dailyBonusReceivedDay() const override { return _dailyBonusReceivedDay; }
    void setDailyBonusReceivedDay(int value) override { _dailyBonusReceivedDay = value; }
    DateTime dailyBonusReceived() const override { return _dailyBonusReceived; }
    void setDailyBonusReceived(DateTime value) override { _dailyBonusReceived = value; }

    DateTime created() const override { return _created; }
    DateTime lastVisit() const override { return _lastVisit; }
    bool isNewPrologue() const override { return true; }
    bool hasRealTransaction() const override { return false; }

    const std::vector<BoosterType>& unlockedBoosters() const override { return _unlockedBoosters; }
    bool IsBoosterUnlocked(BoosterType boosterType) const override;
    void UnlockBooster(BoosterType boosterType) override;
    const std::vector<TutorialCompleteData>& completedTutorials() const override { return _completedTutorials; }
    void CompleteTutorial(TutorialCompleteData data) override;
    void Update(const PlayerData& data, std::vector<TutorialCompleteData> tutorialComplete) override;

    std::string ToString() const override { return "Match3Player"; }

private:
    void OnCreated() override;

    Ref<IPlayerLives> _lives;
    Ref<IPlayerSettings> _settings;
    Ref<IPlayerInventory> _inventory;
    Ref<IPlayerEnigma> _enigma;
    DateTime _created;
    DateTime _lastVisit;
    std::vector<BoosterType> _unlockedBoosters;
    std::vector<TutorialCompleteData> _completedTutorials;
    int _cash = 0;
    int _level = 0;
    int _stars = 0;
    std::string _mouseName;
    bool _introShowed = false;
    int _appRate = 0;
    DateTime _appRateShowed;
    int _dailyBonusReceivedDay = 0;
    DateTime _dailyBonusReceived;
};

/// Makes a new `Match3Player` at each set-up, and changes nothing of it afterwards. It keeps the player's flags, as
/// the game's controller does, but stores nothing.
class Match3PlayerController final : public Disposable,
                                     public IPlayerController,
                                     public IIntroRecord,
                                     public INotifyEnabledRecord {
public:
    /// Hands the player's lives and inventory to their controllers, which the rest of the game asks for them, and
    /// then stocks the inventory, which its controller has filled with boosters of its own.
    void Setup(ILivesController& lives, IInventoryController& inventory);

    const Ref<IPlayer>& current() const override { return _current; }
    bool isSetupCompleted() const override { return true; }

    void SpendStars(int /*count*/, ItemSpendContext /*context*/) override {}
    void AddStars(int /*count*/, ItemAcquireContext /*context*/) override {}
    void SpendCoins(int /*count*/, ItemSpendContext /*context*/) override {}
    void AddCoins(int /*count*/, ItemAcquireContext /*context*/) override {}
    void AppRate(int /*rate*/) override {}
    void AppRateShowed() override {}

    /// Both throw before the first set-up, which makes the player.
    bool introShowed() const override { return player().introShowed(); }
    void MarkIntroShowed() override { player().setIntroShowed(true); }
    /// Refused, as the editor's game service refuses to store either.
    void SaveIntroShowed(DidComplete onComplete) override;
    void SaveNotifyEnabled(bool value, DidComplete onComplete) override;

private:
    Match3Player& player() const;
    void WillDispose() override;

    Ref<Match3Player> _player;
    Ref<IPlayer> _current;
};

}  // namespace calverin::editor
