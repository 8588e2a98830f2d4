// The error domains of the level flow and of the board, and the bases of the tasks that fail in them.
#pragma once

#include <string_view>

#include "core/feature/task_base.h"

namespace calverin {

struct GameErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Game";
    enum {
        UNKNOWN,
        SCENE_VIEW_NOT_FOUND,
        RESOURCES_LOAD_FAILED,
        LEVEL_DATA_LOAD_FAILED,
        GOALS_CREATION_FAILED,
        SHOW_GAME_SCREEN_FAILED,
        START_GAME_REQUEST_FAILED,
        SHOW_PURCHASE_BOOSTER_CONFIRMATION_FAILED,
        FINISH_GAME_REQUEST_FAILED,
        ACCUMULATIVE_BONUS_CREATION_FAILED,
        LEVEL_UNAVAILABLE,
        SHOW_LIVES_WINDOW_FAILED,
        GAME_PARAMS_CREATION_FAILED,
        SHOW_START_LEVEL_WINDOW_FAILED,
        START_GAME_FAILED,
        SHOW_LOCATION_FAILED = START_GAME_FAILED,
        START_LEVEL_FAILED,
        ALREADY_PLAYING,
        PRODUCT_MOVES_NOT_FOUND,
        ADD_MOVES_WINDOW_BUYBUTTON_NOT_DEFINED,
        PREPARE_ASSETS_FAILED,
        SHOW_PRELOADER_FAILED,
        START_GAMEPLAY_FAILED,
        PRELOAD_SOUND_EFFECTS_FAILED,
        UNLOCK_BOOSTER_FAILED,
        GET_GAME_BACKGROUND_FAILED,
        INIT_GAMEPLAY_STATICS_FAILED,
    };
};

struct GameplayErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Gameplay";
    enum { UNKNOWN, PLAY_ANIMATION_FAILED };
};

using GameTaskBase = DomainTask<GameErrorCode, LogSection::Gameplay>;
/// The board's tasks without result data. They fail with the codes of the level flow, so in its domain.
using GameplayTaskBase = GameTaskBase;

}  // namespace calverin
