/*
 * Builds the table of tutorials out of small functions that nest. The innermost make pieces (texts
 * and highlights), `Tell` and `Ask` join pieces with waits into steps, and `OnLevel`, `Introduce`
 * and the two booster functions add what a tutorial needs before it may start.
 * `CreateTutorialTable` puts these together, and writes out in full the tutorials that fit none of
 * them. Nothing is kept between calls: the table is made anew, with its texts as they read at that
 * moment.
 */
#include "tutorial/model/tutorial_data_provider.h"

#include "localization/lang.h"

namespace calverin {
namespace {

using enum Direction2D45;
using Id = TutorialId;
using Pieces = std::vector<TutorialPiece>;
using Waits = std::vector<TutorialStepRequirement>;
using Progress = TutorialRequiredInvestigationProgress;

// Pieces

TutorialText Text(const ILocalizedString& text, Direction2D45 shift = None) {
    // The text is turned into a plain string here, so a table that exists already does not follow
    // a later change of language.
    return {text.ToString(), TutorialHintPositionRelative::ScreenCenter, shift};
}

// The order of the pieces matters here, as the text belongs to the highlight listed before it. In
// the steps of `Customization` it comes after "Cage" and before "CustomizationPanel", so it stands
// beside the cage; moved to the end, it would stand beside the panel or the button.
TutorialText TextBeside(const ILocalizedString& text, Direction2D45 side) {
    return {text.ToString(), TutorialHintPositionRelative::Highlight, side};
}

TutorialHighlightUIElement Element(std::string path, Direction2D45 arrow = None) {
    // A slash or an index makes the name a path: "BoosterView[2]" and
    // "NotebookMissionView/ActionButton" are compound, "PlayButton" is not. This must be found out
    // before the next line moves the string away.
    const bool isCompoundName = path.find_first_of("/[") != std::string::npos;
    return {std::move(path), arrow, false, isCompoundName};
}

// Touches pass through to the object, as `isBlockRaycasts` keeps its default of false; wrap the
// call in `Shown` to stop them.
TutorialHighlightLocationObject Furniture(std::string name, Direction2D45 arrow = None) {
    return {std::move(name), arrow};
}

// Both corner cells belong to the block: {4, 3} to {4, 4} is two cells, one above the other. No
// animation is set, which is what sets this apart from `Pair`.
TutorialHighlightCellBlock Cells(Vec2 min, Vec2 max, Direction2D45 arrow = None) {
    return {.min = min, .max = max, .arrowDirection = arrow};
}

// The same corner twice makes a block of one cell, so {3, 3} covers just that cell.
TutorialHighlightCellBlock Cell(Vec2 cell, Direction2D45 arrow = None) {
    return Cells(cell, cell, arrow);
}

/// Where the element that a step explains lies, for its hint to leave uncovered.
TutorialExplainedCells Explained(Vec2 min, Vec2 max) {
    // Takes one rectangle, so an area of another shape needs several pieces: the glass of level 5
    // is given as {1, 2} to {6, 2} and {2, 3} to {6, 4}.
    return {min, max};
}

/// Two neighbours, with the hand that shows how to swap them.
TutorialHighlightCellBlock Pair(Vec2 min, Vec2 max) {
    // An equal x means that the cells lie one above the other: {4, 3} and {4, 4} get
    // `TutorialSwap`, {6, 3} and {7, 3} get `TutorialSwapHorizontal`. The exact comparison works
    // because pairs are given in whole cells. Touches pass through, as the player has to make the
    // swap.
    return {min, max, min.x == max.x ? TutorialAnimationId::TutorialSwap : TutorialAnimationId::TutorialSwapHorizontal};
}

/// To be seen and not touched.
template <class Piece>
Piece Shown(Piece highlight) {
    // Changes its own copy and returns it, so it can wrap a call in place. It takes the piece
    // types that have `isBlockRaycasts`; a text would not compile. In the third step of `Match3`
    // the cells {3, 3} and {5, 3} are wrapped and the pair between them is not, which leaves the
    // pair open to touches.
    highlight.isBlockRaycasts = true;
    return highlight;
}

// Steps

TutorialStepData Tell(Waits waits, Pieces pieces) {
    // There is no complete condition and `isCanSkip` stays true, so the player ends such a step by
    // skipping it.
    return {.requirements = std::move(waits), .pieces = std::move(pieces)};
}

// The step cannot be skipped and lasts until the deed is done, so the pieces must leave open to
// touches whatever the deed needs. The values go in by position: a new field among the first four
// of `TutorialStepData` would shift them.
TutorialStepData Ask(Waits waits, Pieces pieces, TutorialCompleteCondition deed) {
    return {std::move(waits), std::move(pieces), false, std::move(deed)};
}

// Sets one of the step's flags, chosen by a pointer to member, and passes the step on, so it wraps
// an `Ask` or a `Tell`. Around the step of "PlayButton" it turns `isCanSkip` back on, and that
// step then ends by the tap or by skipping.
TutorialStepData With(bool TutorialStepData::*option, bool value, TutorialStepData step) {
    step.*option = value;
    return step;
}

// The condition has no flag for compound names, so a path such as
// "NotebookMissionView/ActionButton" goes in as it stands. The name may differ from the
// highlighted one: the boosters of the start window highlight "BoosterView" and wait for
// "BoosterViewTrigger".
TutorialCompleteOnUITrigger Tap(std::string path) {
    return {std::move(path)};
}

// A wait of a step, not a condition for the tutorial to start: a level's tutorial may start
// earlier and then hold its first step back until play begins.
constexpr TutorialRequiredGameState kPlaying{GameState::Playing};
// Holds back the step that follows a swap until the board is at rest. The table names cells by
// fixed places, which would point at the wrong crystals while these still move.
constexpr TutorialRequiredFieldIdle kFieldIdle;
constexpr TutorialRequiredScreen kOnLocation{Screen::Location};
constexpr TutorialRequiredPreloaderState kNoPreloader;
constexpr TutorialRequiredScreenUIElementsShown kBottomPanelShown{ScreenUIElementType::LocationScreenBottom};
// Names no cells. Which swap the player can make is settled by the highlights of the step, so a
// step that ends with this needs a `Pair` to let the touches through.
constexpr TutorialCompleteOnSwapTrigger kSwap;
// Ends the second step of the combo tutorials, where the first step ends by a swap.
constexpr TutorialCompleteOnComboActivateTrigger kComboActivated;

// Tutorials

TutorialData OnLevel(int level, Id id, std::vector<TutorialStepData> steps) {
    // Asks for the level, the game screen and no preloader; what else a step needs goes into its
    // own waits. Several tutorials may share a level, as `AccumulativeBonus` and `ComboRainbow`
    // share level 4, and then their order in the table sets which has priority.
    return {
        id, {TutorialRequiredGameLevel{level}, TutorialRequiredScreen{Screen::Game}, kNoPreloader}, std::move(steps)};
}

/// One word on what is new in a level.
TutorialData Introduce(int level, Id id, Pieces pieces) {
    // Makes a single step that the player skips, so nothing in these pieces needs to be open to
    // touches.
    return OnLevel(level, id, {Tell({kPlaying}, std::move(pieces))});
}

/// `index` picks the booster's button, as the end of a path's node; without one, the first button and counter are
/// found by their names.
TutorialData InGameBooster(int level, Id id, const std::string& index, const ILocalizedString& text) {
    // With "[2]" the names are "BoosterView[2]" and "BoosterView[2]/BoosterViewCounter"; with an
    // empty index they are "BoosterView" and "BoosterViewCounter", which `Element` takes as plain
    // names.
    const std::string button = "BoosterView" + index;
    const std::string counter = index.empty() ? "BoosterViewCounter" : button + "/BoosterViewCounter";
    // Button and counter are both closed to touches, so the booster cannot be used from this step.
    return Introduce(level, id, {Text(text, Right), Shown(Element(button, Left)), Shown(Element(counter))});
}

/// In the start window of the level after `finishedLevel`.
TutorialData PreGameBooster(int finishedLevel, Id id, BoosterType booster, const std::string& index,
                            const ILocalizedString& text) {
    // With "[3]" the step highlights "BoosterView[3]" and its counter and waits for a tap on
    // "BoosterViewTrigger[3]". Here the counter's name is a path under the button even when the
    // index is empty.
    const std::string button = "BoosterView" + index;
    // The step needs no waits, since the window is a condition for the start. It cannot be
    // skipped, so the player must own the booster for the tutorial to begin, and the highlights
    // let the tap through.
    return {id,
            {TutorialRequiredLevel{finishedLevel}, kOnLocation, TutorialRequiredWindow{CalverinWindow::StartLevel},
             TutorialRequiredPlayerHasBooster{booster}},
            {Ask({}, {Element(button, Top), Element(button + "/BoosterViewCounter"), Text(text, LeftTop)},
                 Tap("BoosterViewTrigger" + index))}};
}

}  // namespace

// Cells are given as column and row, counted from 0 at the upper left, with rows growing
// downwards. They follow the layout of the level they are written for, so a change to that level's
// board has to be matched here. Where a step waits for something the player must bring about, the
// step before it has to leave the input on: the second step of `Investigation` does so, since the
// third waits for the windows to close and the progress to grow.
std::vector<TutorialData> CreateTutorialTable() {
    const TutorialRequiredNoWindows noWindows{.noDialog = false};

    // clang-format off
    return {
        {Id::Customization,
         {TutorialRequiredWindow{CalverinWindow::Customization}, Progress{1, 1, 2, 0, MathRelation::Less}}, {
            Ask({}, {Furniture("Cage"), TextBeside(Lang::tutorialTextCustomizable1, LeftTop),
                     Element("CustomizationPanel", Bottom)},
                Tap("CustomizationWindow")),
            Ask({}, {Furniture("Cage"), TextBeside(Lang::tutorialTextCustomizable2, LeftTop),
                     Element("CustomizationPanel"), Element("CustomizationConfirmButton", Bottom)},
                Tap("CustomizationConfirmButton")),
        }},
        // It must not start under a window, which the player could not close while the first step waits.
        {Id::UserCustomization,
         {Progress{1, 1, 6}, Progress{1, 1, 7, 0, MathRelation::Less}, kOnLocation, kNoPreloader, noWindows}, {
            Tell({noWindows}, {Text(Lang::tutorialTextCustomizable3),
                               TutorialCameraToViewParams{"tutorial_customization_point", 0.5f, 0.9f}}),
            With(&TutorialStepData::switchCoverState, false,
                 Ask({}, {Furniture("Table", Right), TextBeside(Lang::tutorialTextCustomizable4, Bottom)},
                     TutorialCompleteStartUserCustomizationTrigger{})),
        }},
        // The game panel with the moves and the goals stands at the upper left, so the hints of the first moves go right.
        OnLevel(1, Id::Match3, {
            Tell({TutorialRequiredGameState{GameState::Ready}}, {Text(Lang::tutorialTextMatch30)}),
            Tell({kPlaying}, {Shown(Cell({3, 3})), Shown(Cell({5, 3})), Shown(Cells({4, 3}, {4, 4})),
                              Text(Lang::tutorialTextMatch31, RightTop)}),
            Ask({}, {Shown(Cell({3, 3})), Shown(Cell({5, 3})), Pair({4, 3}, {4, 4}),
                     Text(Lang::tutorialTextMatch32, RightTop)}, kSwap),
            Tell({kFieldIdle, TutorialRequiredAnimationNotRunning(AnimationId::Destroy)},
                 {Shown(Element("Goals", Left)), Text(Lang::tutorialTextMatch33, Right)}),
            Tell({}, {Text(Lang::tutorialTextMatch34)}),
        }),
        {Id::Investigation,
         {TutorialRequiredLevel{1, MathRelation::Equal | MathRelation::Greater}, Progress{1, 0, 1}, kOnLocation,
          noWindows}, {
            Ask({kBottomPanelShown},
                {Element("NotebookButton", Bottom), TextBeside(Lang::tutorialTextInvestigation0, RightTop)},
                Tap("NotebookButton")),
            With(&TutorialStepData::isInputEnabledUntilNextStep, true,
                 Ask({TutorialRequiredWindow{CalverinWindow::Notebook}},
                     {Element("NotebookMissionView", Top), TextBeside(Lang::tutorialTextInvestigation1, Bottom)},
                     Tap("NotebookMissionView/ActionButton"))),
            With(&TutorialStepData::isCanSkip, true,
                 Ask({noWindows, Progress{1, 0, 1, 0, MathRelation::Greater}, kBottomPanelShown},
                     {Element("PlayButton", Bottom), TextBeside(Lang::tutorialTextInvestigation2, LeftTop)},
                     Tap("PlayButton"))),
        }},
        OnLevel(2, Id::ComboLine, {
            Ask({kPlaying}, {Text(Lang::tutorialTextComboline0, Left), Pair({6, 3}, {7, 3}),
                             Shown(Cells({7, 2}, {7, 5}))}, kSwap),
            Ask({kFieldIdle}, {Text(Lang::tutorialTextComboline1, Left), Pair({6, 5}, {7, 5})}, kComboActivated),
            Tell({kFieldIdle}, {Text(Lang::tutorialTextComboline2)}),
        }),
        OnLevel(3, Id::ComboBomb, {
            Ask({kPlaying}, {Text(Lang::tutorialTextCombobomb0, RightBottom), Pair({3, 3}, {3, 4}),
                             Shown(Cells({3, 1}, {3, 4})), Shown(Cells({1, 3}, {2, 3}))}, kSwap),
            Ask({kFieldIdle}, {Text(Lang::tutorialTextCombobomb1, RightBottom), Pair({3, 3}, {3, 4})}, kComboActivated),
            Tell({kFieldIdle}, {Text(Lang::tutorialTextCombobomb2)}),
        }),
        OnLevel(4, Id::AccumulativeBonus, {
            Tell({kFieldIdle},
                 {Shown(Element("AccumulativeBonusBar", Right)), Text(Lang::tutorialTextAccumulativebonus0, Left)}),
            Tell({kFieldIdle},
                 {Shown(Element("AccumulativeBonusBar", Right)), Text(Lang::tutorialTextAccumulativebonus1, Left)}),
        }),
        OnLevel(4, Id::ComboRainbow, {
            Ask({kPlaying}, {Text(Lang::tutorialTextComborainbow0, LeftBottom), Pair({6, 3}, {7, 3}),
                             Shown(Cells({6, 1}, {6, 5}))}, kSwap),
            Ask({kFieldIdle}, {Text(Lang::tutorialTextComborainbow1, LeftTop), Pair({6, 5}, {7, 5})}, kComboActivated),
            Tell({kFieldIdle}, {Text(Lang::tutorialTextComborainbow2)}),
        }),
        // The glass of level 5, and its statuettes of level 7, which the hints would rather not hide.
        OnLevel(5, Id::Glass, {
            Tell({kPlaying}, {Text(Lang::tutorialTextGlass0, Right), Shown(Cell({2, 2}, Right)),
                              Explained({1, 2}, {6, 2}), Explained({2, 3}, {6, 4})}),
            Ask({}, {Text(Lang::tutorialTextGlass1, Right), Pair({0, 2}, {0, 3}), Shown(Cells({1, 2}, {2, 2})),
                     Explained({1, 2}, {6, 2}), Explained({2, 3}, {6, 4})}, kSwap),
        }),
        OnLevel(7, Id::Statuette, {
            Ask({kPlaying}, {Text(Lang::tutorialTextStatuette0, Right), Shown(Cells({2, 5}, {2, 6})),
                             Pair({2, 7}, {3, 7}), Explained({4, 2}, {6, 7}), Explained({8, 4}, {9, 7})}, kSwap),
            Tell({kFieldIdle}, {Text(Lang::tutorialTextStatuette1, LeftBottom), Shown(Cells({4, 2}, {6, 7})),
                                Shown(Cells({8, 4}, {9, 7})), Explained({2, 5}, {2, 6})}),
        }),
        InGameBooster(8, Id::Hammer, "", Lang::tutorialTextHammer0),
        OnLevel(11, Id::Chain, {
            Ask({kPlaying}, {Text(Lang::tutorialTextChain0, Left), Pair({8, 4}, {8, 5}),
                             Shown(Cells({8, 6}, {8, 7}))}, kSwap),
        }),
        PreGameBooster(12, Id::Bombs, BoosterType::Bombs, "[3]", Lang::tutorialTextBombs0),
        Introduce(16, Id::Crate, {Text(Lang::tutorialTextCrate0), Shown(Cell({6, 2}))}),
        PreGameBooster(17, Id::Rainbow, BoosterType::Rainbow, "", Lang::tutorialTextRainbow0),
        PreGameBooster(19, Id::Moves, BoosterType::Moves, "[2]", Lang::tutorialTextMoves0),
        // The bottom of each column, where the keys go, is what the hint speaks of besides the keys.
        Introduce(21, Id::Key, {Text(Lang::tutorialTextKey0, Bottom), Shown(Cell({0, 0})), Shown(Cell({5, 1})),
                                Shown(Cell({10, 0})), Explained({0, 4}, {1, 4}), Explained({2, 5}, {8, 5}),
                                Explained({9, 4}, {10, 4})}),
        InGameBooster(25, Id::Explosive, "[2]", Lang::tutorialTextExplosive0),
        Introduce(26, Id::Button, {Text(Lang::tutorialTextButton0, Right), Shown(Cell({1, 4}, Bottom))}),
        Introduce(32, Id::Conveyor, {Text(Lang::tutorialTextConveyor0, LeftBottom), Shown(Cells({2, 3}, {9, 3})),
                                     Shown(Cell({2, 4})), Shown(Cell({9, 4})), Shown(Cells({2, 5}, {9, 5}))}),
        Introduce(41, Id::Barrier, {Text(Lang::tutorialTextBarrier0, LeftBottom), Shown(Cells({6, 1}, {7, 1}, Right))}),
        Introduce(52, Id::Ice, {Text(Lang::tutorialTextIce0, LeftBottom), Shown(Cell({1, 4}, Left))}),
        Introduce(65, Id::Casket, {Text(Lang::tutorialTextCasket0, LeftBottom), Shown(Cell({9, 2}, Right))}),
        Introduce(80, Id::Rock, {Text(Lang::tutorialTextRock0, LeftBottom), Shown(Cell({8, 5}, Right))}),
        OnLevel(94, Id::Portal, {
            Tell({kPlaying}, {Text(Lang::tutorialTextPortal0, LeftTop), Cells({2, 7}, {2, 7.8f}),
                              Cells({8, 0.2f}, {8, 1})}),
            Ask({kPlaying}, {Text(Lang::tutorialTextPortal1, LeftTop), Cells({8, 3}, {8, 5}), Pair({8, 3}, {9, 3})},
                kSwap),
        }),
        OnLevel(120, Id::SpiderWeb, {
            Tell({kPlaying}, {Text(Lang::tutorialTextWeb0, LeftBottom), Cell({3, 4}), Cell({5, 4}), Cell({4, 3})}),
            // Corners in reverse order leave out the end cells: this block is rows 1 to 3.
            Ask({kPlaying}, {Text(Lang::tutorialTextWeb1, LeftBottom), Cells({4, 4}, {4, 0}), Cell({4, 3}),
                             Pair({4, 0}, {5, 0})}, kSwap),
        }),
    };
    // clang-format on
}

}  // namespace calverin
