/*
 * Changes the player's counts, level and timers twice over: in the running model, mostly through
 * the controllers, and in the saved data through load and save tasks. The model usually comes
 * first; the save then applies the same change to what it holds itself. Adding checks for room
 * before either is touched, so a refusal leaves both as they were. The save runs as tasks, so a
 * log line at the end of a command tells of the model and not of a finished save.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/time/time_manager.h"
#include "core/log.h"
#include "debug/commands/commands.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/inventory/inventory_item.h"
#include "economy/inventory/inventory_item_data.h"
#include "economy/inventory/player_inventory.h"
#include "economy/lives/lives_controller.h"
#include "economy/lives/lives_due.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/player/player_data.h"
#include "service/local/table_task_factory.h"
#include "story/location/enigma/enigma_controller.h"

namespace calverin::debug {
namespace {

/// Refuses, before anything changes, an addition that would carry `count` past the largest count that it holds.
void RequireRoom(int count, int addition) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Compares by subtraction, because `count + addition` could itself overflow. With 2147483600
    // held and 100 to add, the limit is 2147483547, so it throws. Additions of 0 or less pass, and
    // testing them first keeps the subtraction in range.
    if (addition > 0 && count > kMost - addition) {
        throw ArgumentOutOfRangeException("value", Concat(count, " and ", addition, " would pass ", kMost));
    }
}

/// The count after the change, within 0 and the largest count; the save may hold more than the model.
int StockAfter(int count, int change) {
    // Added in 64 bits and then clamped: 3 with a change of -5 gives -2, which becomes 0.
    const std::int64_t after = std::int64_t{count} + change;
    return static_cast<int>(std::clamp<std::int64_t>(after, 0, std::numeric_limits<int>::max()));
}

}  // namespace

IPlayer& PlayerCommand::player() {
    return *Require<IPlayerController>().current();
}

DateTime PlayerCommand::InSeconds(int seconds) {
    return Require<ITimeManager>().currentTime() + TimeSpan::FromSeconds(seconds);
}

void PlayerCommand::UpdateRecord(std::vector<std::string> keys, Delegate<void(PlayerData&)> change) {
    auto& tables = Require<ISQLiteTableTaskFactory>();
    // Saving starts only after loading has succeeded. The keys and the change are captured by
    // value, as the callback may run after this function has returned.
    Execute(tables.CreateLoadPlayerData(), [&tables, keys, change](const ResultData& loaded) {
        auto record = loaded.As<PlayerData>();
        change(record);
        std::vector<KeyValueData> entries;
        for (const std::string& key : keys) {
            // Read after `change` has run, so the entries carry the new values; fields that are
            // not named stay as they are in the save.
            entries.push_back(record.GetKeyValue(key));
        }
        Execute(tables.CreateSavePlayerParams(std::move(entries)));
    });
}

void PlayerCommand::UpdateStock(std::string key, int PlayerData::*stock, int change) {
    // Applies the change to the stored count and does not copy the model's, so a difference
    // between the two is kept unless the clamp cuts it.
    UpdateRecord({std::move(key)}, [=](PlayerData& record) { record.*stock = StockAfter(record.*stock, change); });
}

void PlayerCommand::UpdateBoosterRow(BoosterType booster, int change) {
    auto& tables = Require<ISQLiteTableTaskFactory>();
    Execute(tables.CreateLoadInventoryItemDataList(), [&tables, booster, change](const ResultData& loaded) {
        for (InventoryItemData row : loaded.As<std::vector<InventoryItemData>>()) {
            // Only an existing row is changed. A booster without one is logged as an error, and no
            // row is created.
            if (row.itemId == ToNumber(booster)) {
                row.count = StockAfter(row.count, change);
                return Execute(tables.CreateSaveInventoryItemData(row));
            }
        }
        ULog::Error(Concat("Booster ", booster, " not found"));
    });
    // Counts what the model holds, which the caller has already changed, whatever becomes of the
    // row.
    ULog::Info(Concat("Player has ", player().inventory()->GetBooster(booster)->count(), " boosters <", booster, ">"));
}

IPlayerController* PlayerCommand::players() {
    IPlayerController* const controller = Find<IPlayerController>();
    if (!controller) {
        ULog::Error("Player Controllers is null");
    }
    return controller;
}

void PlayerCommand::AddStars(int value) {
    if (IPlayerController* const controller = players()) {
        // Must come before AddStars: thrown later, it would leave the model changed and the save
        // not.
        RequireRoom(player().stars(), value);
        controller->AddStars(value, ItemAcquireContext::ConsoleCommand);
        UpdateStock("stars", &PlayerData::stars, value);
    }
}

void PlayerCommand::SpendStars(int value) {
    if (IPlayerController* const controller = players()) {
        controller->SpendStars(value, ItemSpendContext::ConsoleCommand);
        UpdateStock("stars", &PlayerData::stars, -value);
    }
}

void PlayerCommand::SetNextLevel(int level) {
    if (level < 1) {
        throw ArgumentOutOfRangeException("level");
    }
    // The model counts levels from 0, so 5 is stored as 4. The save below takes its value from the
    // model, which keeps the two equal.
    player().setLevel(level - 1);
    Execute(Require<ISQLiteTableTaskFactory>().CreateSavePlayerParam({"level", ToText(player().level())}));
}

void PlayerCommand::AddLives(int count) {
    RequireRoom(player().lives()->count(), count);
    Require<ILivesController>().AddLives(count, ItemAcquireContext::ConsoleCommand);
    UpdateStock("lives", &PlayerData::lives, count);
    ULog::Info(Concat("Lives: ", player().lives()->count()));
}

void PlayerCommand::SpendLives(int count) {
    Require<ILivesController>().SpendLives(count, ItemSpendContext::ConsoleCommand);
    UpdateStock("lives", &PlayerData::lives, -count);
    ULog::Info(Concat("Lives: ", player().lives()->count()));
}

void PlayerCommand::SetRestoreLives(int seconds) {
    if (!player().lives()->isRestoring()) {
        return ULog::Info("Lives is not restoring");
    }
    // Worked out once, so that the model and the save hold the same moment.
    const DateTime due = InSeconds(seconds);
    player().lives()->SetRestoreTime(due);
    UpdateRecord({"livesRestore"}, [due](PlayerData& record) { record.livesRestore = due; });
}

void PlayerCommand::SetUnlimitedLives(int seconds) {
    const DateTime until = InSeconds(seconds);
    player().lives()->SetUnlimitedTime(until);
    // `InSeconds(0)` is the present moment, so the period is derived from the end time and now.
    const std::int64_t period = UnlimitedLivesPeriodSeconds(until, InSeconds(0));
    UpdateRecord({"infLives", "infLivesPeriod", "lives", "livesRestore"}, [until, period](PlayerData& record) {
        record.infLives = until;
        record.infLivesPeriod = period;
        // The saved lives are also filled to the maximum and their restore time is set to now; the
        // model is told only the unlimited time here.
        record.lives = Require<IOptionsController>().options()->livesMax();
        record.livesRestore = InSeconds(0);
    });
}

void PlayerCommand::AddCash(int value) {
    RequireRoom(player().cash(), value);
    Require<IPlayerController>().AddCoins(value, ItemAcquireContext::ConsoleCommand);
    UpdateStock("cash", &PlayerData::cash, value);
    ULog::Info(Concat("Cash: ", player().cash()));
}

void PlayerCommand::SpendCash(int value) {
    Require<IPlayerController>().SpendCoins(value, ItemSpendContext::ConsoleCommand);
    UpdateStock("cash", &PlayerData::cash, -value);
    ULog::Info(Concat("Cash: ", player().cash()));
}

void PlayerCommand::AddBooster(BoosterType booster, int value) {
    RequireRoom(player().inventory()->GetBooster(booster)->count(), value);
    Require<IInventoryController>().AddBoosters(booster, value, ItemAcquireContext::ConsoleCommand);
    UpdateBoosterRow(booster, value);
}

void PlayerCommand::SpendBooster(BoosterType booster, int value) {
    // A negative value would spend nothing in the loop, yet raise the saved row through `-value`.
    if (value < 0) {
        throw ArgumentOutOfRangeException("value");
    }
    // The controller spends one booster a call, and no more than are held: asked for 5 with 3 in
    // stock, it is called 3 times.
    for (int left = std::min(value, player().inventory()->GetBooster(booster)->count()); left > 0; --left) {
        Require<IInventoryController>().SpendBooster(booster, ItemSpendContext::ConsoleCommand);
    }
    // Passes the full value, not the number spent; StockAfter keeps the row from going below 0.
    UpdateBoosterRow(booster, -value);
}

void PlayerCommand::SetEnigmaTimer(int seconds) {
    if (!players()) {
        return;
    }
    UpdateRecord({"enigmaLastTry"}, [seconds](PlayerData& record) {
        const int periodHours = Require<IOptionsController>().options()->enigmaPlayPeriodHours();
        // The save keeps the last try, not the next one, so the period is taken off. With a period
        // of 24 hours and 60 seconds asked for, the last try lies 23 hours 59 minutes back, and
        // the period ends in 60 seconds.
        record.enigmaLastTry = InSeconds(seconds) - TimeSpan::FromHours(periodHours);
        // The model is changed inside the callback, so it stays as it was if the record cannot be
        // loaded.
        player().enigma()->setLastTry(record.enigmaLastTry);
        Require<IEnigmaController>().UpdateEnigma(player().enigma()->current(), record.enigmaLastTry);
    });
}

}  // namespace calverin::debug
