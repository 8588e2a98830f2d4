#include "service/rules/player_rules.h"

#include "core/log.h"
#include "economy/lives/lives_due.h"

namespace calverin::rules {
namespace {

constexpr std::string_view kSavePlayerFailed = "Save player data failed";

// The game's clock never runs back, so a wait stored by it is never further off than its period. One that is, which
// only a save damaged by hand holds, is stored anew a period from now, as the models read it. The next life too while
// unlimited lives stand in for it, as the lives model times it all the same.
void StorePlayerWaitsAnew(Request& request, PlayerData& player) {
    const DateTime now = request.now;
    bool isAnew = false;
    const auto readAnew = [&](const TimedWait& wait, DateTime& moment, DateTime anew) {
        if (moment.isSet() && wait.IsBeyondPeriodBy(now)) {
            moment = anew;
            isAnew = true;
        }
    };
    if (player.lives < request.options.livesMax) {
        const TimedWait life{player.livesRestore, request.options.lifeTimeRestore};
        readAnew(life, player.livesRestore, life.EndBy(now));
    }
    const TimedWait riddle = TimedWait::From(player.enigmaLastTry, request.options.enigmaPlayPeriod);
    readAnew(riddle, player.enigmaLastTry, riddle.ReadBy(now).start());
    const TimedWait unlimited = UnlimitedLivesWait(player.infLives, player.infLivesPeriod, now);
    readAnew(unlimited, player.infLives, unlimited.EndBy(now));
    // A daily bonus taken by a clock that has not come yet is taken now, so that the next comes the next day and not
    // on the day after that moment, which may be years away.
    const DateTime bonus = TimedWait::StartNoLaterThan(player.dailyBonusReceived, now);
    if (bonus != player.dailyBonusReceived) {
        player.dailyBonusReceived = bonus;
        isAnew = true;
    }
    if (isAnew) {
        SavePlayerParams(request, player, {"livesRestore", "enigmaLastTry", "infLives", "dailyBonusReceived"});
    }
}

// At the maximum, `livesRestore` keeps the due time of the last life.
void RestoreLives(Request& request, PlayerData& player) {
    const int livesMax = request.options.livesMax;
    if (AreLivesUnlimited(request, player) || player.lives >= livesMax) {
        return;
    }
    const TimeSpan period = request.options.lifeTimeRestore;
    // A moment that the clock has left further off than a period is stored anew, with the lives, a period from now.
    const DateTime due = TimedWait{LivesRestoreOrNow(request, player), period}.EndBy(request.now);
    const int restored = CountLivesDue(player.lives, livesMax, request.now - due, period);
    player.lives += restored;
    // Lives still to come are due a period apart; the last one granted up to the maximum keeps its own due time.
    player.livesRestore = due + period * (player.lives >= livesMax ? restored - 1 : restored);
    AttemptSave("Can't save player lives data after restore", [&] {
        request.save.SavePlayerParams(player, {"lives", "livesRestore", "infLives", "infLivesPeriod"});
    });
}

template <class Value>
void SavePlayerParam(Request& request, std::string key, const Value& value) {
    AttemptSave(kSavePlayerFailed, [&] {
        request.save.SavePlayerParams({{key, SaveRecordUtil::GetValueForSave(value)}});
    });
}

}  // namespace

bool AreLivesUnlimited(const Request& request, const PlayerData& player) {
    return !UnlimitedLivesWait(player.infLives, player.infLivesPeriod, request.now).IsOverBy(request.now);
}

void SettleUnlimitedLives(Request& request, PlayerData& player) {
    if (!player.infLives.isSet()) {
        return;
    }
    const TimedWait wait = UnlimitedLivesWait(player.infLives, player.infLivesPeriod, request.now);
    if (wait.IsOverBy(request.now)) {
        // Over and done with, so that a clock set back later gives nothing back.
        player.infLives = {};
        player.infLivesPeriod = 0;
    } else if (player.infLivesPeriod <= 0) {
        player.infLivesPeriod = UnlimitedLivesPeriodSeconds(wait.due, request.now);
    } else {
        return;
    }
    SavePlayerParams(request, player, {"infLives", "infLivesPeriod"});
}

PlayerData GetPlayer(Request& request) {
    return LoadStage([&] {
        PlayerData player = AttemptLoad("Load player data", [&] { return request.save.LoadPlayerData(); });
        if (player.created.isSet()) {
            StorePlayerWaitsAnew(request, player);
            RestoreLives(request, player);
        }
        return player;
    });
}

void SavePlayerParams(Request& request, const PlayerData& player, SaveDatabase::Keys keys) {
    AttemptSave(kSavePlayerFailed, [&] { request.save.SavePlayerParams(player, keys); });
}

DateTime LivesRestoreOrNow(const Request& request, const PlayerData& player) {
    if (player.livesRestore.isSet()) {
        return player.livesRestore;
    }
    ULog::Warn("Trying to restore lives while livesRestore is undefined");
    return request.now;
}

void SetMouseName(Request& request, const std::string& mouseName) {
    SavePlayerParam(request, "mouseName", mouseName);
}

BoolResponseData SetNotifyEnabled(Request& request, bool enabled) {
    SavePlayerParam(request, "notifyEnabled", enabled);
    return {enabled};
}

void SetIntroShowed(Request& request) {
    SavePlayerParam(request, "introShowed", true);
}

void AppRate(Request& request, int rate) {
    SavePlayerParam(request, "appRate", rate);
}

void AppRateShowed(Request& request) {
    SavePlayerParam(request, "appRateShowed", request.now);
}

TutorialCompleteData CompleteTutorial(Request& request, const std::string& tutorialId) {
    const TutorialCompleteData tutorial{tutorialId, request.now};
    AttemptSave("Save complete tutorial failed.", [&] { request.save.SaveCompleteTutorial(tutorial); });
    return tutorial;
}

void SetCustomizableObjectState(Request& request, const CustomizableItemData& item) {
    request.save.SaveCustomizableObjectStateItemData(item);
}

}  // namespace calverin::rules
