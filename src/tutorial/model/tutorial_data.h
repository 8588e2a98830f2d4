// A tutorial as data: when it starts and, for each step, what it waits for, what it shows and what ends it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/math.h"
#include "resources/asset_type.h"
#include "support/direction.h"
#include "tutorial/model/requirements.h"

namespace calverin {

/// The save knows a tutorial by its name here.
NAMED_ENUM(TutorialId, Investigation, Match3, Glass, Statuette, Chain, Crate, Key, Button, Conveyor, Ice, Rock, Casket,
           Barrier, AccumulativeBonus, Rainbow, Hammer, Explosive, Moves, Bombs, ComboLine, ComboBomb, ComboRainbow,
           Customization, UserCustomization, Portal, SpiderWeb);

/// Who speaks in the popup.
NAMED_ENUM(TutorialPopupState, None, Tutorial, Enigma);

/// `Highlight` is the last one before the text.
NAMED_ENUM(TutorialHintPositionRelative, None, ScreenCenter, Highlight);

/// Fragments in square brackets are coloured.
struct TutorialText {
    std::string localizedText;
    TutorialHintPositionRelative positionRelative = TutorialHintPositionRelative::ScreenCenter;
    Direction2D45 positionShift = Direction2D45::None;
};

// A highlight cuts a hole in the cover, through which touches pass unless `isBlockRaycasts` is set. One highlight of a
// step may have an arrow, which points at it in `arrowDirection`.

struct TutorialHighlightUIElement {
    /// A name or, with `isCompoundName`, a path such as "BoosterView[2]/BoosterViewCounter".
    std::string elementPath;
    Direction2D45 arrowDirection = Direction2D45::None;
    bool isBlockRaycasts = false;
    bool isCompoundName = false;
};

struct TutorialHighlightLocationObject {
    std::string name;
    Direction2D45 arrowDirection = Direction2D45::None;
    bool isBlockRaycasts = false;
};

/// From the upper left cell to the lower right one; fractions cut through a cell.
struct TutorialHighlightCellBlock {
    Vec2 min;
    Vec2 max;
    /// Plays at the centre of the block.
    TutorialAnimationId arrowAnimation = TutorialAnimationId::None;
    Direction2D45 arrowDirection = Direction2D45::None;
    bool isBlockRaycasts = false;
};

/// Cells of the element that a step explains, as a cell block gives them. They are not highlighted: the hint leaves
/// them uncovered where the screen has room.
struct TutorialExplainedCells {
    Vec2 min;
    Vec2 max;
};

/// A move of the location's camera, before the popup is shown.
struct TutorialCameraToViewParams {
    std::string entityName;
    float timeSeconds;
    float zoom = 0;
    float zoomTimeSeconds = -1;
    bool zoomWithEasing = true;
};

using TutorialPiece = std::variant<TutorialText, TutorialHighlightUIElement, TutorialHighlightLocationObject,
                                   TutorialHighlightCellBlock, TutorialCameraToViewParams, TutorialExplainedCells>;

struct TutorialCompleteOnUITrigger {
    std::string elementPath;
};
struct TutorialCompleteOnSwapTrigger {};
struct TutorialCompleteOnFieldIdleTrigger {};
struct TutorialCompleteOnComboActivateTrigger {};
struct TutorialCompleteStartUserCustomizationTrigger {};

using TutorialCompleteCondition =
    std::variant<TutorialCompleteOnUITrigger, TutorialCompleteOnSwapTrigger, TutorialCompleteOnFieldIdleTrigger,
                 TutorialCompleteOnComboActivateTrigger, TutorialCompleteStartUserCustomizationTrigger>;

struct TutorialStepData {
    /// Input is locked until they all hold.
    std::vector<TutorialStepRequirement> requirements{};
    std::vector<TutorialPiece> pieces;
    bool isCanSkip = true;
    /// Without one, only skipping ends the step.
    std::optional<TutorialCompleteCondition> completeCondition{};
    /// Leaves input alone while the next step waits for its requirements.
    bool isInputEnabledUntilNextStep = false;
    TutorialPopupState tutorialPopupState = TutorialPopupState::Tutorial;
    /// Takes the windows' cover away, and the location's input with it.
    bool switchCoverState = true;
    bool lockCameraFreeMovement = true;
};

struct TutorialData {
    /// Refuses a tutorial without steps, and a step without pieces.
    TutorialData(TutorialId id, std::vector<TutorialRequirement> startRequirements,
                 std::vector<TutorialStepData> stepList);

    std::string ToString() const { return tutorialId; }

    std::string tutorialId;
    std::vector<TutorialRequirement> requirements;
    std::vector<TutorialStepData> steps;
};

}  // namespace calverin
