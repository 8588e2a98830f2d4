// The conditions on the live game that a tutorial, or one of its steps, waits for.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "match3/model/animation_id.h"
#include "match3/model/game_state.h"
#include "match3/model/level/booster_type.h"
#include "support/conditions.h"
#include "ui/framework/calverin_window.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

/// Of the last level that the player has finished.
struct TutorialRequiredLevel {
    int level;
    MathRelation relation = MathRelation::Equal;
};

/// Of the level that is being played.
struct TutorialRequiredGameLevel {
    int level;
};

struct TutorialRequiredScreen {
    Screen screenId;
};

/// The window has finished opening.
struct TutorialRequiredWindow {
    CalverinWindow window;
};

struct TutorialRequiredNoWindows {
    bool noDialog = true;
    std::vector<CalverinWindow> except{};
};

struct TutorialRequiredPreloaderState {
    bool isActive = false;
};

/// The story stands before, at or past an action. The mission number 0 names the chapter itself: it is at that point
/// while it starts, and past it while it is in progress.
struct TutorialRequiredInvestigationProgress {
    std::string ToString() const;

    std::uint16_t season;
    std::uint16_t chapter;
    std::uint16_t missionNum;
    std::int16_t actionIndex = 0;
    MathRelation relation = MathRelation::Equal;
};

struct TutorialRequiredPlayerHasBooster {
    BoosterType boosterType;
};

// Nothing announces a change of these four, so only a step, which asks every frame, can wait for them.

struct TutorialRequiredScreenUIElementsShown {
    ScreenUIElementType types;
};

struct TutorialRequiredFieldIdle {};

struct TutorialRequiredGameState {
    GameState state;
};

struct TutorialRequiredAnimationNotRunning {
    /// Refuses `None`.
    explicit TutorialRequiredAnimationNotRunning(AnimationId id);

    AnimationId animationId;
};

template <class... StepOnlyKinds>
using AnyTutorialRequirement =
    std::variant<TutorialRequiredLevel, TutorialRequiredGameLevel, TutorialRequiredScreen, TutorialRequiredWindow,
                 TutorialRequiredNoWindows, TutorialRequiredPreloaderState, TutorialRequiredInvestigationProgress,
                 TutorialRequiredPlayerHasBooster, StepOnlyKinds...>;

using TutorialRequirement = AnyTutorialRequirement<>;
using TutorialStepRequirement = AnyTutorialRequirement<TutorialRequiredScreenUIElementsShown, TutorialRequiredFieldIdle,
                                                       TutorialRequiredGameState, TutorialRequiredAnimationNotRunning>;

/// Their kinds, for the log.
std::string DescribeRequirements(const std::vector<TutorialStepRequirement>& requirements);

}  // namespace calverin
