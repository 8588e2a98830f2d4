/*
 * Adds the player's level and the current season and chapter to each gain or spending, and passes
 * it to the dispatcher. The constructor makes that dispatcher reachable for all code, `Setup`
 * supplies the player, chapter and preferences that the reports need, and disposal withdraws the
 * dispatcher again.
 */
#include "outward/analytics/analytics_controller_impl.h"

#include "app/settings/player_prefs.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "outward/analytics/analytics.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"

namespace calverin {

AnalyticsController::AnalyticsController(IAnalyticsEventDispatcher& eventDispatcher)
    : _eventDispatcher(eventDispatcher) {
    // Publishing needs nothing from `Setup`, so the static facets already work while this
    // controller still refuses its own calls.
    SAnalytics::SetEventDispatcher(Self(&eventDispatcher));
}

void AnalyticsController::Setup(IPlayerController& playerController, IChapterController& chapterController,
                                IPlayerPrefs& playerPrefs) {
    _playerController = &playerController;
    _chapterController = &chapterController;
    _playerPrefs = &playerPrefs;
    SetupComplete();
}

void AnalyticsController::ClaimFirstInteraction(std::string_view actionId) {
    constexpr std::string_view kKey = "has_first_interaction";
    constexpr int HAS_FIRST_INTERACTION_VALUE_TRUE = 1;
    CheckIsSetupCompleted();
    // The flag is stored before the event is sent, so the event goes out at most once and is not
    // repeated if the dispatcher drops it.
    if (_playerPrefs->GetInt(kKey) != HAS_FIRST_INTERACTION_VALUE_TRUE) {
        _playerPrefs->SetInt(kKey, HAS_FIRST_INTERACTION_VALUE_TRUE);
        _eventDispatcher.FirstInteraction(std::string(actionId));
    }
}

void AnalyticsController::Send(PlayerItemType type, std::variant<ItemAcquireContext, ItemSpendContext> context,
                               int count, std::string itemId) {
    CheckIsSetupCompleted();
    const Ref<IPlayer>& player = _playerController->current();
    const Ref<IChapter>& current = _chapterController->currentChapter();
    // There may be no player or chapter yet; the event then carries level 0 and season and chapter
    // 0 instead of failing.
    const int level = player ? player->level() : 0;
    const auto [season, chapter] = current ? current->seasonChapter() : SeasonChapter{0, 0};
    // The dispatcher refuses an empty id, so this must come before either call below.
    if (itemId.empty()) {
        itemId = EnumName(type);
    }
    if (const auto* acquired = std::get_if<ItemAcquireContext>(&context)) {
        _eventDispatcher.PlayerItemAcquire(type, *acquired, count, level, season, chapter, itemId, {});
    } else {
        _eventDispatcher.PlayerItemSpend(type, std::get<ItemSpendContext>(context), count, level, season, chapter,
                                         itemId, {});
    }
}

void AnalyticsController::DoManagedDispose() {
    // Otherwise the static access point would go on handing out the dispatcher after its
    // controller is gone.
    SAnalytics::ResetEventDispatcher();
}

}  // namespace calverin
