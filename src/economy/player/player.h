// The player as the whole game reads and observes it. It mirrors the save: whoever has had the game service make a
// change makes the same change here, coins, stars, lives and boosters through their controllers.
#pragma once

#include <string>
#include <vector>

#include "core/models/model.h"
#include "economy/player/player_data.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

class IOptions;
class IPlayerInventory;
class IPlayerLives;

class IPlayerSettings : public virtual IBindableModel {
public:
    /// Announced as "notifyEnabled".
    virtual bool notifyEnabled() const = 0;
    virtual void setNotifyEnabled(bool value) = 0;
};

/// The state of the riddles. It changes silently.
class IPlayerEnigma : public virtual IModel {
public:
    virtual bool isActivated() const = 0;
    virtual void setIsActivated(bool value) = 0;
    /// Null before the activation and after the last riddle.
    virtual const EnigmaData* current() const = 0;
    virtual void setCurrent(const EnigmaData* value) = 0;
    virtual DateTime lastTry() const = 0;
    virtual void setLastTry(DateTime value) = 0;

    virtual void Update(const PlayerEnigmaData& data) = 0;
};

/// Whoever plays the game; the player is the one kind there is.
class IUser : public virtual IModel {};

/// Announces "cash", "stars", "level", "mouseName", "introShowed" and "appRate"; the rest changes silently.
class IPlayer : public virtual IUser, public virtual IBindableModel {
public:
    virtual const Ref<IPlayerLives>& lives() const = 0;
    virtual const Ref<IPlayerSettings>& settings() const = 0;
    virtual const Ref<IPlayerInventory>& inventory() const = 0;
    virtual const Ref<IPlayerEnigma>& enigma() const = 0;

    /// Both setters refuse a negative value.
    virtual int cash() const = 0;
    virtual void SetCash(int value) = 0;
    virtual int stars() const = 0;
    virtual void SetStars(int value) = 0;

    /// The highest level completed.
    virtual int level() const = 0;
    virtual void setLevel(int value) = 0;
    /// Empty until the player has named the assistant.
    virtual const std::string& mouseName() const = 0;
    virtual void setMouseName(std::string value) = 0;
    virtual bool introShowed() const = 0;
    virtual void setIntroShowed(bool value) = 0;
    /// 0 until the player has rated the game.
    virtual int appRate() const = 0;
    virtual void setAppRate(int value) = 0;
    virtual DateTime appRateShowed() const = 0;
    virtual void setAppRateShowed(DateTime value) = 0;
    virtual int dailyBonusReceivedDay() const = 0;
    virtual void setDailyBonusReceivedDay(int value) = 0;
    virtual DateTime dailyBonusReceived() const = 0;
    virtual void setDailyBonusReceived(DateTime value) = 0;

    virtual DateTime created() const = 0;
    virtual DateTime lastVisit() const = 0;
    bool isFirstEnter() const { return created() == lastVisit(); }
    virtual bool isNewPrologue() const = 0;
    /// As of the authentication.
    virtual bool hasRealTransaction() const = 0;

    /// In the order of unlocking.
    virtual const std::vector<BoosterType>& unlockedBoosters() const = 0;
    virtual bool IsBoosterUnlocked(BoosterType boosterType) const = 0;
    /// Throws for a kind that is unlocked already.
    virtual void UnlockBooster(BoosterType boosterType) = 0;

    virtual const std::vector<TutorialCompleteData>& completedTutorials() const = 0;
    /// Replaces the entry of the same tutorial, if there is one.
    virtual void CompleteTutorial(TutorialCompleteData data) = 0;

    /// Takes over the answer of the authentication, all but the inventory, which has its own `Update`.
    virtual void Update(const PlayerData& data, std::vector<TutorialCompleteData> tutorialComplete) = 0;
};

/// Gives the level to play next, and tells whether the game has it.
bool GetNextLevel(const IPlayer& player, const IOptions& options, int& level);

}  // namespace calverin
