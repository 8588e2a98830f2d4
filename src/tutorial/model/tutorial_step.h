// A step as it has been measured against the live scene. Its places are in the world of the UI's camera, with y up.
#pragma once

#include <vector>

#include "core/trigger.h"
#include "tutorial/model/tutorial_data.h"
#include "ui/framework/covers/fill_cover_holes.h"

namespace calverin {

struct TutorialHintPositionData {
    /// What it keeps clear of counts too, since the panel may stand elsewhere for it.
    bool operator==(const TutorialHintPositionData&) const = default;

    Rect placementArea;
    Align2D align;
    /// The step's highlights, which the panel leaves uncovered where it can. It keeps clear of the HUD's counters and
    /// buttons too, as they stand when it is laid out: they may be on their way in when the step is measured.
    std::vector<Rect> keepClear;
    /// The cells of what the step explains, which the panel leaves uncovered where the screen has room besides.
    std::vector<Rect> preferClear;
    /// The board's cells, while a level shows, which the panel leaves uncovered too where the screen has room for that
    /// as well: the player reads the hint beside the board rather than over crystals that it does not speak of.
    std::vector<Rect> boardCells;
};

struct TutorialArrowData {
    Vec2 position{0};
    /// `None` for a step without an arrow.
    Direction2D45 direction = Direction2D45::None;
};

struct TutorialAnimationParams {
    TutorialAnimationId animationId;
    Vec2 arrowPosition;
};

struct TutorialStep {
    std::string ToString() const { return "TutorialStep{localizedText=" + localizedText + "}"; }

    std::string localizedText;
    TutorialHintPositionData hintPosition;
    TutorialArrowData arrow;
    std::vector<FillCoverHole> holes;
    bool isCanSkip = true;
    /// May be empty.
    Ref<ITrigger> completeTrigger;
    std::optional<TutorialAnimationParams> animationParams;
    TutorialPopupState tutorialPopupState = TutorialPopupState::Tutorial;
    bool switchCoverState = true;
    bool lockCameraFreeMovement = true;
    std::optional<TutorialCameraToViewParams> cameraToViewParams;
};

}  // namespace calverin
