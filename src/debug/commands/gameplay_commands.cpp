/*
 * Lets the console act on the running level, on player input and on the intro video. Some level
 * commands call IGameplay, which is fetched anew each time, while others write flags and
 * components into the shared Contexts and leave the rest to the code that reads them. Where
 * arguments or the game state matter, they are checked before the level is changed, and a refusal
 * is logged or thrown. The input commands come in pairs that place and release a hold under one
 * owner.
 */
#include <cstdint>
#include <limits>

#include "app/engine/video_player.h"
#include "app/input/input_controller.h"
#include "core/log.h"
#include "debug/commands/commands.h"
#include "economy/player/player_item.h"
#include "game/level/game_controller.h"
#include "match3/level/gameplay.h"
#include "match3/model/components/component_text.h"
#include "match3/model/contexts.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/view/effects/animations/accumulative_bonus_animations.h"
#include "presentation/video/video_controller.h"
#include "resources/asset.h"

namespace calverin::debug {

namespace {

// Shared by the commands that pause or disable and those that undo it, so both sides name the same
// reason.
constexpr std::string_view kGameplayReason = "Console command";

void ReportGameState(const StateContext& state) {
    ULog::Info("Invalid game state: " + (state.hasGameState() ? ToString(state.gameState()) : "null"));
}

}  // namespace

Ref<IGameplay> GameplayCommand::GetGameplay() {
    // Null when no level is running. The log line is written here, so callers only test the result
    // and return.
    Ref<IGameplay> gameplay = Require<IGameController>().gameplay();
    if (!gameplay) {
        ULog::Info("Gameplay not found!");
    }
    return gameplay;
}

void GameplayCommand::Pause() {
    if (const auto gameplay = GetGameplay()) {
        gameplay->Pause(app(), kGameplayReason, "");
    }
}

void GameplayCommand::Resume() {
    if (const auto gameplay = GetGameplay()) {
        gameplay->Resume(app(), kGameplayReason, "");
    }
}

void GameplayCommand::IsPaused() {
    if (const auto gameplay = GetGameplay()) {
        ULog::Info(Concat("Gameplay.isPaused ", gameplay->isPaused()));
    }
}

void GameplayCommand::AddBonuses(const std::vector<int>& bonusTypes) {
    if (bonusTypes.empty()) {
        return ULog::Info("Invalid arguments");
    }
    std::vector<ComboType> combos;
    // The whole list is converted before any bonus is added, so one bad number means that none is.
    for (const int type : bonusTypes) {
        const auto combo = static_cast<ComboType>(type);
        // A cast accepts any int, so the result must also be a defined ComboType.
        if (combo == ComboType::None || !IsDefined(combo)) {
            // The count of numbers accepted so far is the index, from 0, of the bad one: with two
            // good numbers before it, this logs 2.
            return ULog::Info(Concat("Invalid argument at ", combos.size()));
        }
        combos.push_back(combo);
    }
    if (const auto gameplay = GetGameplay()) {
        gameplay->AddBonus(combos, ItemAcquireContext::ConsoleCommand);
    }
}

void GameplayCommand::AddBonusMoves(int count) {
    if (count < 0) {
        return ULog::Info("Invalid arguments");
    }
    const auto gameplay = GetGameplay();
    if (!gameplay) {
        return;
    }
    // Nor so many that the level's moves would pass the largest count.
    const StateContext& state = Contexts::sharedInstance().state;
    // Summed in 64 bits, so that neither this nor the test below can overflow. With 20 moves and 5
    // added it is 25; without a moves state it is 0.
    const std::int64_t moves =
        state.hasMovesState() ? std::int64_t{state.movesState().count} + state.movesState().addedCount : 0;
    if (moves + count > std::numeric_limits<int>::max()) {
        return ULog::Info("Invalid arguments");
    }
    gameplay->AddMoves(count, ItemAcquireContext::ConsoleCommand);
}

void GameplayCommand::UpdateField() {
    // Only marks the field elements; their views are moved by whatever reads the flag.
    for (GameEntity& entity : Contexts::sharedInstance().game.GetEntities()) {
        if (entity.isFieldElement()) {
            entity.setUpdateViewPosition(true);
        }
    }
}

void GameplayCommand::Win(int movesRest) {
    StateContext& state = Contexts::sharedInstance().state;
    GameContext& game = Contexts::sharedInstance().game;
    if (!IsGameStateOneOf(state, GameState::Playing, GameState::BoosterActivating, GameState::OutOfMoves)) {
        return ReportGameState(state);
    }
    // No fewer moves than none can remain, nor more than the level has.
    const int moves = state.movesState().count + state.movesState().addedCount;
    if (movesRest < 0 || movesRest > moves) {
        return ULog::Info("Invalid arguments");
    }
    // The counter holds moves used, not moves left: with 25 moves and 10 to remain it becomes 15.
    game.ReplaceTurnCounter(moves - movesRest);
    ResetSelectedItem(game);
    // Asks for the win through an intent and does not set the game state itself.
    state.CreateEntity().setGoalsCompletedGameStateIntent(true);
}

void GameplayCommand::Shuffle() {
    // Comes before the check, so the console closes even when the shuffle is refused.
    Hide();
    StateContext& state = Contexts::sharedInstance().state;
    if (!IsGameStateOneOf(state, GameState::Playing)) {
        return ReportGameState(state);
    }
    state.setShuffle(true);
}

void GameplayCommand::LightningFlyTime(int timeSeconds) {
    if (timeSeconds < 0) {
        throw ArgumentOutOfRangeException("timeSeconds");
    }
    // A static value: it outlives the level and holds until it is set again.
    LightningFlyAnimation::flyTimeSeconds = static_cast<float>(timeSeconds);
}

IInputController* InputCommand::input() {
    IInputController* const controller = Find<IInputController>();
    if (!controller) {
        ULog::Info("Input controller not found");
    }
    return controller;
}

void InputCommand::DisableEventSystemInput() {
    if (IInputController* const controller = input()) {
        // Owner and reason must equal those in EnableEventSystemInput, which undoes this.
        controller->DisableEventInputInteraction(owner(), "Console");
    }
}

void InputCommand::EnableEventSystemInput() {
    if (IInputController* const controller = input()) {
        controller->EnableEventInputInteraction(owner(), "Console");
    }
}

void InputCommand::DisableLocationInput() {
    if (IInputController* const controller = input()) {
        controller->DisableInteraction(owner(), kGameplayReason);
    }
}

void InputCommand::EnableLocationInput() {
    if (IInputController* const controller = input()) {
        controller->EnableInteraction(owner(), kGameplayReason);
    }
}

void VideoCommand::PlayIntro(Language language) {
    auto& video = Require<IVideoController>();
    // Two tasks in a row: preparing yields the player, and playing starts only from its success.
    // If preparing fails, Execute logs it and nothing is played. The controller is captured by
    // reference, so it must outlive the first task.
    Execute(video.CreatePrepareVideo(Asset::IntroVideo(language, video.GetResolution(), false)),
            [&video](const ResultData& player) { Execute(video.CreatePlayVideo(player.As<Ref<IVideoPlayer>>())); });
}

}  // namespace calverin::debug
