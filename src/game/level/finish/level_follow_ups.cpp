/*
 * Builds the queues that run on the location after a level, judging which steps are due at the
 * moment a queue is built. A step that is not due is passed on as null to the common task factory,
 * which chains the others. The queues after a win and after a loss both end in the common steps.
 * Setup has to come first, since the collaborators are read through an optional whose value()
 * throws while it is empty.
 */
#include "game/level/finish/level_follow_ups.h"

#include "app/model/application.h"
#include "app/options/options_controller.h"
#include "app/settings/remote_settings_manager.h"
#include "app/time/time_manager.h"
#include "core/feature/common_task_factory.h"
#include "economy/lives/lives_controller.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize_controller.h"
#include "economy/products/product_storage_controller.h"
#include "game/level/finish/approve_animation.h"
#include "game/level/finish/story_follow_ups.h"
#include "match3/level/game_view_controller.h"

namespace calverin {
namespace {

// Compared with the player's own level, whereas kFirstEnigmaLevel is compared with the number of
// the level just played.
constexpr int kDefaultRateAppLevel = 8;
constexpr int kFirstEnigmaLevel = 9;

}  // namespace

Ref<IBoosterProduct> GetBoosterToUnlock(IProductStorageController& products, const IPlayer& player) {
    const Ref<IBoosterProduct> booster = products.GetAvailableBoosterUnlockProduct();
    return booster && !player.IsBoosterUnlocked(booster->type()) ? booster : nullptr;
}

IPlayer& LevelFollowUps::player() const {
    return *with().players.current();
}

// The task is already started when it is returned; the caller keeps it and passes it to
// CreateQueueAfterWin, which accepts null.
Ref<IPrepareApproveAnimationTask> LevelFollowUps::PrepareApproval() {
    const Ref<IPrepareApproveAnimationTask> approval = with().approvals.CreatePrepareApproveAnimation();
    if (approval) {
        approval->Execute();
    }
    return approval;
}

Ref<ITask> LevelFollowUps::CreateQueueAfterWin(int level, const Ref<IPrepareApproveAnimationTask>& approval) {
    const Ref<ITask> rate = IsRatePromptDue() ? with().createShowRateApp() : nullptr;
    const Ref<IBoosterProduct> booster = GetBoosterToUnlock(with().products, player());
    const Ref<ITask> unlock = booster ? with().gameView.CreateShowBoosterUnlockedWindow(booster) : nullptr;

    ICommonTaskFactory& tasks = with().commonTasks;
    const Ref<ITask> windows = tasks.Sequentially(tasks.Sequentially(rate, unlock), CreateCommonQueue(level));
    return tasks.Parallelly(windows, approval ? with().approvals.CreateInitApproveAnimation(approval) : nullptr);
}

Ref<ITask> LevelFollowUps::CreateQueueAfterLoss(int level) {
    const Ref<ITask> lives = with().lives.CreateShowWindow();
    return with().commonTasks.Sequentially(lives, CreateCommonQueue(level));
}

Ref<ITask> LevelFollowUps::CreateCommonQueue(int level) {
    const bool isBonusDue =
        !player().dailyBonusReceived().isSet() && level >= with().options.options()->dailyBonusLevel();
    // The level is the one just played: leaving level 8 does not make the riddle due, leaving
    // level 9 or a later one does, until it is activated.
    const bool isEnigmaDue = !player().enigma()->isActivated() && level >= kFirstEnigmaLevel;
    const Ref<ITask> bonus = isBonusDue ? with().prizes.CreateTryShowDailyBonus(with().application) : nullptr;
    return with().commonTasks.Sequentially(bonus, isEnigmaDue ? with().enigma.CreateTryActivateEnigma(false) : nullptr);
}

bool LevelFollowUps::IsRatePromptDue() const {
    const DateTime created = player().created();
    if (player().appRateShowed().isSet() || created <= DateTime(2020, 9, 17)) {
        return false;
    }
    // A tutorial that has begun on the location keeps the input while it waits for the screen's elements, which the
    // prompt's cover would hide: neither could go on. The prompt comes after a later level.
    if (with().isTutorialInProgress()) {
        return false;
    }
    const DateTime now = with().time.currentTime();
    // One of the three is enough. The level has to match exactly: with a setting of 8, a player at
    // 9 qualifies only through the time since creation. The comparison of days covers a short span
    // across midnight: a player created at 23:00 who wins at 01:00 has 0 full days but a different
    // day.
    return player().level() == with().remoteSettings.GetInt(RemoteSettingKey::kRateAppLevel, kDefaultRateAppLevel) ||
           (now - created).days() >= 1 || now.day() != created.day();
}

void LevelFollowUps::ShowNotebookIfDue(int level) {
    if (level > 1 && with().prologue.IsPrologueBeyondFirstMission()) {
        with().notebook.ShowWindow();
    }
}

}  // namespace calverin
