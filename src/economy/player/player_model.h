// The player model, with its settings and its riddle state.
#pragma once

#include "economy/player/player.h"

namespace calverin {

// Holds the setting apart from the player's record, so a change is heard by handlers of the
// settings, not by those of the player. The player makes itself the parent once it is created.
class PlayerSettings final : public ChildModel<IPlayer>, public IPlayerSettings {
public:
    bool notifyEnabled() const override { return _notifyEnabled; }
    void setNotifyEnabled(bool value) override { SetProperty(_notifyEnabled, value, "notifyEnabled"); }

    std::string ToString() const override;

private:
    void DoManagedDispose() override { _notifyEnabled = false; }

    bool _notifyEnabled = false;
};

// The setters assign directly and tell nobody, so whoever shows the riddles has to read the state
// again after a change.
class PlayerEnigma final : public Model, public IPlayerEnigma {
public:
    bool isActivated() const override { return _data.isActivated; }
    void setIsActivated(bool value) override { _data.isActivated = value; }
    const EnigmaData* current() const override { return _data.current; }
    // Stores only the pointer; the riddle belongs to someone else and must outlive its use here.
    void setCurrent(const EnigmaData* value) override { _data.current = value; }
    DateTime lastTry() const override { return _data.lastTry; }
    void setLastTry(DateTime value) override { _data.lastTry = value; }

    // Replaces the whole state, so the data of a save without activated riddles also resets the
    // current riddle and the last try.
    void Update(const PlayerEnigmaData& data) override { _data = data; }

    std::string ToString() const override;

private:
    PlayerEnigmaData _data;
};

// Simple values are read from the copy of the saved record. What has a sub-model or a list of its
// own is read from there, because the copy is not kept current for it.
class Player final : public Model, public IPlayer {
public:
    Player(Ref<IPlayerLives> lives, Ref<IPlayerSettings> settings, Ref<IPlayerInventory> inventory,
           Ref<IPlayerEnigma> enigma);

    const Ref<IPlayerLives>& lives() const override { return _lives; }
    const Ref<IPlayerSettings>& settings() const override { return _settings; }
    const Ref<IPlayerInventory>& inventory() const override { return _inventory; }
    const Ref<IPlayerEnigma>& enigma() const override { return _enigma; }

    int cash() const override { return _data.cash; }
    void SetCash(int value) override;
    int stars() const override { return _data.stars; }
    void SetStars(int value) override;

    int level() const override { return _data.level; }
    // The player controller looks for this very name to refresh its report, so the string has to
    // stay the same in both places; the same goes for "cash" and "stars".
    void setLevel(int value) override { SetProperty(_data.level, value, "level"); }
    const std::string& mouseName() const override { return _data.mouseName; }
    void setMouseName(std::string value) override { SetProperty(_data.mouseName, std::move(value), "mouseName"); }
    bool introShowed() const override { return _data.introShowed; }
    void setIntroShowed(bool value) override { SetProperty(_data.introShowed, value, "introShowed"); }
    int appRate() const override { return _data.appRate; }
    void setAppRate(int value) override { SetProperty(_data.appRate, value, "appRate"); }
    DateTime appRateShowed() const override { return _data.appRateShowed; }
    // A plain assignment, as for the daily bonus values below: no handler hears of it.
    void setAppRateShowed(DateTime value) override { _data.appRateShowed = value; }
    int dailyBonusReceivedDay() const override { return _data.dailyBonusReceivedDay; }
    void setDailyBonusReceivedDay(int value) override { _data.dailyBonusReceivedDay = value; }
    DateTime dailyBonusReceived() const override { return _data.dailyBonusReceived; }
    void setDailyBonusReceived(DateTime value) override { _data.dailyBonusReceived = value; }

    // This and the three values below have no setter; they change only when the record is replaced
    // as a whole, so `isFirstEnter` keeps its answer between updates.
    DateTime created() const override { return _data.created; }
    DateTime lastVisit() const override { return _data.lastVisit; }
    bool isNewPrologue() const override { return _data.isNewPrologue; }
    bool hasRealTransaction() const override { return _data.hasRealTransaction; }

    // Gives the live list, not a copy: `UnlockBooster` and `Update` can invalidate iterators into
    // it.
    const std::vector<BoosterType>& unlockedBoosters() const override { return _unlockedBoosters; }
    bool IsBoosterUnlocked(BoosterType boosterType) const override;
    void UnlockBooster(BoosterType boosterType) override;

    const std::vector<TutorialCompleteData>& completedTutorials() const override { return _completedTutorials; }
    void CompleteTutorial(TutorialCompleteData data) override;

    void Update(const PlayerData& data, std::vector<TutorialCompleteData> tutorialComplete) override;

    std::string ToString() const override;

private:
    void OnCreated() override;
    void DoManagedDispose() override;

    // The four sub-models are set once, in the constructor. `Update` refills them but does not
    // replace them, so a handler attached to the lives keeps working after a new authentication.
    Ref<IPlayerLives> _lives;
    Ref<IPlayerSettings> _settings;
    Ref<IPlayerInventory> _inventory;
    Ref<IPlayerEnigma> _enigma;
    /// The fields that the sub-models and the list below have taken over are not kept up to date here.
    PlayerData _data;
    // The typed form of `_data.unlockedBoosters`. A new booster is added only here, so this is the
    // list to read.
    std::vector<BoosterType> _unlockedBoosters;
    // Reaches `Update` as an argument of its own, since `PlayerData` has no field for it.
    std::vector<TutorialCompleteData> _completedTutorials;
};

}  // namespace calverin
