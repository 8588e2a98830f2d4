// Why the game service refuses a request, and why the save database cannot be opened.
#pragma once

#include <string_view>

namespace calverin {

// Gives failures a number within a named domain, one domain for requests and one for opening the
// database. Both enums count from 0, so a number means something only together with its domain: 3
// is ONLY_PURCHASE_BY_COINS_SUPPORTED here and CONNECT_DB_FAILED in SQLiteErrorCode.
struct ServiceErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Service";
    enum {
        UNKNOWN,
        LOAD_DATA_FAILED,
        SAVE_DATA_FAILED,
        ONLY_PURCHASE_BY_COINS_SUPPORTED,
        NOT_ENOUGH_MONEY,
        NOT_SUPPORTED_PURCHASE_ITEM_TYPE,
        CANT_CONSUME_PRODUCT,
        PRODUCT_NOT_FOUND,
        MULTIPLE_ENTRIES_FOR_SINGLE_LOAD,
        INVALID_PRODUCT_DATA,
        INVENTORY_ITEM_NOT_AVAILABLE,
        LEVEL_UNAVAILABLE,
        NOT_ENOUGH_LIVES,
        INCORRECT_INVESTIGATION_STATE,
        ACTIVE_MISSION_NOT_FOUND,
        CHAPTER_INDEX_MORE_THAN_POSSIBLE,
        NEXT_SEASON_IS_NOT_EXIST,
        CHAPTERS_COUNT_IS_UNKNOWN,
        NOT_ENOUGH_STARS,
        CURRENT_MISSION_NOT_FOUND_IN_ACTIVE,
        ACTION_DOES_NOT_MATCH,
        PRIZE_ALREADY_IS_GOT,
        GAME_NOT_FOUND,
        GAME_ALREADY_FINISHED,
        ACTIVE_MISSION_TIMER_ALREADY_STARTED,
        FINISH_GAME_FAILED,
        ONLY_PURCHASE_BY_REAL_SUPPORTED,
        SAVE_ACTION_LOG_FAILED,
        MISSION_TIMER_NOT_STARTED,
        CANT_CREATE_BOOSTER,
        BOOSTER_ALREADY_UNLOCKED,
        ENIGMA_IS_NOT_ACTIVATED,
        ENIGMA_COOLDOWN,
        ENIGMA_NOT_FOUND,
        ENIGMA_ACTIVATED_ALREADY,
        // The last code, 35. A new one goes after it: put before FINISH_GAME_FAILED, it would turn
        // that 25 into 26 and stop the build at the assertion below.
        DAILY_BONUS_COOLDOWN,
    };
};

struct SQLiteErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.SQLite";
    enum { UNKNOWN, CANT_CREATE_TABLES, CANT_GET_INTERNAL_STORAGE_PATH, CONNECT_DB_FAILED };
};

// Callers and logs know the codes by their numbers.
static_assert(ServiceErrorCode::FINISH_GAME_FAILED == 25 && ServiceErrorCode::DAILY_BONUS_COOLDOWN == 35);
// Pinning the last code catches an insertion or a removal before it, but not a swap of codes 1 and
// 2.
static_assert(SQLiteErrorCode::CONNECT_DB_FAILED == 3);

}  // namespace calverin
