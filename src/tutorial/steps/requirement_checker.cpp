/*
 * Tells whether lists of tutorial requirements hold at this moment, asking the game's controllers
 * at each call and keeping no answers. Both AllHold overloads go through CheckEach, where the type
 * of each requirement picks the Holds overload that tests it. Story progress takes a longer way:
 * IsStoryAt settles season, chapter and chapter state, and hands a named mission on to
 * IsMissionAt. The controllers are held by reference and must outlive the checker.
 */
#include "tutorial/steps/requirement_checker.h"

#include <algorithm>

#include "core/log.h"
#include "economy/inventory/inventory_item.h"
#include "economy/inventory/player_inventory.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/script/dialog/dialog_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

// Compares the mission's current action with the required one; the caller has already matched
// season and chapter.
bool IsMissionAt(const IInvestigation& investigation, const TutorialRequiredInvestigationProgress& required) {
    const Ref<IMission> mission = investigation.GetMissionByNum(required.missionNum);
    if (!mission) {
        ULog::Error(Concat("Invalid mission num in requirement: ", required));
        return false;
    }
    const auto actionCount = static_cast<int>(mission->actions().size());
    if (required.actionIndex >= actionCount) {
        ULog::Error(Concat("Invalid action index in requirement: ", required));
        return false;
    }
    // Without a current action the position lies one past the last: in a mission of 3 actions it
    // is 3, beyond every index that passed the check above, so Equal cannot hold then.
    const int position = mission->currentAction() ? mission->GetCurrentActionIndex() : actionCount;
    const Missions& available = investigation.GetAvailableMissions();
    const bool isAvailable = std::find(available.begin(), available.end(), mission) != available.end();
    switch (required.relation) {
        case MathRelation::Greater:
            // With a required index of 1, this holds from action 2 on, and for a completed mission
            // whatever its position.
            return mission->isCompleted() || position > required.actionIndex;
        case MathRelation::Less:
            // A mission that is not available yet counts as before any of its actions, even if its
            // position says otherwise; a completed one never does.
            return !mission->isCompleted() && (position < required.actionIndex || !isAvailable);
        case MathRelation::Equal:
            return position == required.actionIndex && isAvailable;
    }
    ULog::Error(Concat("Invalid relation in requirement: ", required.relation));
    return false;
}

}  // namespace

bool IsStoryAt(const IInvestigation* investigation, const TutorialRequiredInvestigationProgress& required) {
    if (!investigation || !investigation->chapter()) {
        return false;
    }
    const auto [season, chapter] = investigation->seasonChapter();
    // The season weighs first: season 2, chapter 1 comes after season 1, chapter 5.
    const auto order = std::tie(season, chapter) <=> std::tie(required.season, required.chapter);
    // Mission number 0 means the chapter as a whole. Less is settled before the test for the same
    // chapter, since it holds in any earlier one: at chapter 4 when chapter 5 is required, but not
    // in chapter 5 itself.
    if (required.missionNum == 0 && required.relation == MathRelation::Less) {
        return order < 0;
    }
    // From here on the story must be in the very chapter named. Greater does not reach past its
    // end: a requirement on chapter 2 no longer holds in chapter 3.
    if (order != 0) {
        return false;
    }
    if (required.missionNum == 0) {
        // For a whole chapter, Greater means that it is under way and Equal that it is just
        // starting; a chapter in another state meets neither.
        const bool isPast = required.relation == MathRelation::Greater;
        return investigation->state() == (isPast ? InvestigationState::InProgress : InvestigationState::Starting);
    }
    return IsMissionAt(*investigation, required);
}

TutorialRequirementChecker::TutorialRequirementChecker(IPlayerController& players,
                                                       IInvestigationController& investigations,
                                                       IWindowController& windows, IDialogController& dialogs,
                                                       IUIController& ui, IGameController& game)
    : _players(players), _investigations(investigations), _windows(windows), _dialogs(dialogs), _ui(ui), _game(game) {}

// An empty list holds. The check stops at the first requirement that fails, so those after it are
// neither tested nor logged.
template <class Requirement>
bool TutorialRequirementChecker::CheckEach(const std::vector<Requirement>& requirements) const {
    return std::all_of(requirements.begin(), requirements.end(), [this](const Requirement& requirement) {
        // The overload is chosen at compile time, so a kind added to either variant needs its own
        // Holds.
        return std::visit([this](const auto& kind) { return this->Holds(kind); }, requirement);
    });
}

bool TutorialRequirementChecker::AllHold(const std::vector<TutorialRequirement>& requirements) const {
    return CheckEach(requirements);
}

bool TutorialRequirementChecker::AllHold(const std::vector<TutorialStepRequirement>& requirements) const {
    return CheckEach(requirements);
}

// Expects a current player, as does the booster requirement.
bool TutorialRequirementChecker::Holds(const TutorialRequiredLevel& required) const {
    return Check(required.relation, _players.current()->level(), required.level);
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredGameLevel& required) const {
    return _game.CheckPlayingLevel(required.level);
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredScreen& required) const {
    return _ui.currentScreen() == required.screenId;
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredWindow& required) const {
    for (const Ref<UIWindow>& window : _windows.openedWindows()) {
        // The first window with this id decides: one that is listed but not in the Opened state
        // gives false without a look at the rest.
        if (window->window() == required.window) {
            return window->state() == PopupState::Opened;
        }
    }
    return false;
}

// A listed window counts here whatever its state, so one that does not yet satisfy
// TutorialRequiredWindow already fails this. With an empty exception list, any window does.
bool TutorialRequirementChecker::Holds(const TutorialRequiredNoWindows& required) const {
    for (const Ref<UIWindow>& window : _windows.openedWindows()) {
        if (std::find(required.except.begin(), required.except.end(), window->window()) == required.except.end()) {
            return false;
        }
    }
    return !required.noDialog || !_dialogs.isDialogShowing();
}

// Works both ways: with isActive false, it holds while no preloader is active.
bool TutorialRequirementChecker::Holds(const TutorialRequiredPreloaderState& required) const {
    return _ui.isPreloaderActive() == required.isActive;
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredInvestigationProgress& required) const {
    // The investigation may be null, which IsStoryAt answers with false.
    return IsStoryAt(_investigations.investigation().get(), required);
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredPlayerHasBooster& required) const {
    return _players.current()->inventory()->GetBooster(required.boosterType)->count() > 0;
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredScreenUIElementsShown& required) const {
    return _ui.IsScreenElementsShown(required.types);
}

// This kind carries nothing to compare; its type alone selects the question.
bool TutorialRequirementChecker::Holds(const TutorialRequiredFieldIdle& /*required*/) const {
    return _game.isFieldIdle();
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredGameState& required) const {
    return _game.gameState() == required.state;
}

bool TutorialRequirementChecker::Holds(const TutorialRequiredAnimationNotRunning& required) const {
    return !_game.CheckIfAnimationRunning(ToNumber(required.animationId));
}

}  // namespace calverin
