/*
 * Builds one TutorialStep out of its data by asking the user interface, the location and the board
 * where things stand at that moment. CreateStep copies the plain flags, sends each piece to the
 * Add overload for its type, then looks up the trigger that ends the step. The overloads share
 * _step, so the order of pieces matters: a text placed by a highlight uses the last hole added
 * before it. What the hint should leave uncovered is filled in after the pieces, when the holes
 * are complete. Errors are thrown to the caller, and the finished step is moved out.
 */
#include "tutorial/steps/step_builder.h"

#include "base/format.h"
#include "core/log.h"
#include "game/level/game_controller.h"
#include "match3/level/game_view_controller.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/scene/location/scene_view.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/scene/scene_view_controller.h"
#include "support/text/component_path.h"
#include "tutorial/steps/step_layout.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Whole coordinates stand for the middle of a cell, so a block has to grow by half a cell on each
// side to cover its outer cells.
constexpr float kHalfCell = 0.5f;
// Passed for blocks of cells, which have no target object to ask for a radius.
constexpr float kDefaultCornerRadius = -1;

}  // namespace

TutorialStepBuilder::TutorialStepBuilder(IUIController& uiController, IGameController& gameController,
                                         IGameViewController& gameViewController,
                                         ISceneViewController& sceneViewController,
                                         ICustomizableObjectController& customizableObjectController)
    : _uiController(uiController),
      _gameController(gameController),
      _gameViewController(gameViewController),
      _sceneViewController(sceneViewController),
      _customizableObjectController(customizableObjectController) {}

TutorialStep TutorialStepBuilder::CreateStep(const TutorialStepData& data) {
    _step.isCanSkip = data.isCanSkip;
    _step.switchCoverState = data.switchCoverState;
    _step.lockCameraFreeMovement = data.lockCameraFreeMovement;
    _step.tutorialPopupState = data.tutorialPopupState;
    for (const TutorialPiece& piece : data.pieces) {
        std::visit([this](const auto& kind) { Add(kind); }, piece);
    }
    // A step without a condition keeps an empty trigger, which the task that runs the step checks
    // for before it binds to it.
    if (data.completeCondition) {
        _step.completeTrigger =
            std::visit([this](const auto& kind) { return TriggerOf(kind); }, *data.completeCondition);
    }
    // This has to follow the pieces: adding the text assigns hintPosition as a whole, which would
    // wipe out lists filled earlier, and a highlight may come after the text.
    if (!_step.localizedText.empty()) {
        KeepHintClear();
        _step.hintPosition.preferClear = std::move(_explained);
        _step.hintPosition.boardCells = ShownBoardCells();
    }
    return std::move(_step);
}

// Pieces

void TutorialStepBuilder::Add(const TutorialText& text) {
    // An empty localizedText is how the builder tells that the step has no text yet, so an empty
    // text could not be told from none.
    if (text.localizedText.empty()) {
        throw ArgumentException("Text is null or empty", "data");
    }
    if (!_step.localizedText.empty()) {
        throw InvalidOperationException("Text already defined for this step");
    }
    const Rect screen = RequireUIView("AddText: UI view is null. Can't calculate text position")->GetBounds();
    switch (text.positionRelative) {
        case TutorialHintPositionRelative::ScreenCenter:
            _step.hintPosition = {screen, GetAlignByShiftDirection(text.positionShift)};
            break;
        case TutorialHintPositionRelative::Highlight:
            // The highlight must come before the text among the pieces, even if one follows later.
            if (_step.holes.empty()) {
                throw InvalidOperationException("There is no highlights for position text panel. Text <" +
                                                text.localizedText + ">.");
            }
            // With several highlights the hint goes by the latest. For a highlight from x 100 to
            // 200 on a screen from 0 to 800, a shift to the right gives the area from 200 to 800,
            // aligned back towards the highlight.
            _step.hintPosition = PlaceHintBeside(_step.holes.back().rect, text.positionShift, screen);
            break;
        default:
            throw ArgumentException(Concat("Invalid text position relative value: <", text.positionRelative, ">"),
                                    "data");
    }
    _step.localizedText = text.localizedText;
}

void TutorialStepBuilder::Add(const TutorialHighlightUIElement& highlight) {
    const auto target = GetUIComponent<ITutorialTargetObject>(highlight.elementPath, highlight.isCompoundName);
    AddHighlight(target->GetBounds(), target->cornersRadius(), highlight.isBlockRaycasts, highlight.arrowDirection);
}

void TutorialStepBuilder::Add(const TutorialHighlightLocationObject& highlight) {
    const Ref<ISceneView>& scene = _sceneViewController.view();
    // No scene and no such object in the scene end in the same error below.
    const auto target = scene ? scene->GetEntityBehaviour<ITutorialTargetObject>(highlight.name) : nullptr;
    if (!target) {
        throw ArgumentException("Component " + highlight.name + " not found!");
    }
    AddHighlight(target->GetBounds(), target->cornersRadius(), highlight.isBlockRaycasts, highlight.arrowDirection);
}

// Shared by highlighted and explained cells. It needs the board's view and throws without it,
// whereas ShownBoardCells answers with an empty list.
Rect TutorialStepBuilder::CellsBounds(Vec2 min, Vec2 max) const {
    const Ref<IGameView> gameView = _gameViewController.view();
    if (!gameView) {
        throw InvalidOperationException("AddHighlight: Game view is null. Can't add game field highlight");
    }
    const Ref<IFieldView> field = gameView->fieldView();
    if (!field) {
        throw InvalidOperationException("AddHighlight: Field view is null. Can't add game field highlight");
    }
    // A block from (2, 3) to (4, 3) is measured from (1.5, 2.5) to (4.5, 3.5), three cells by one.
    const Vec2 from = field->FieldPointToView(min - kHalfCell);
    const Vec2 to = field->FieldPointToView(max + kHalfCell);
    // The corners are sorted on each axis, so the rectangle comes out the right way round even if
    // the view's axis runs against the board's.
    const Rect bounds = Rect::FromMinMax(glm::min(from, to), glm::max(from, to));
    // This is logged, and the rectangle is still returned. A max one less than min gives it, for
    // instance: 3 - 0.5 and 2 + 0.5 are both 2.5.
    if (bounds.width <= 0 || bounds.height <= 0) {
        ULog::Warn(Concat("Invalid highlight rect: ", from, "-", to, ", data: ", min, "-", max));
    }
    return bounds;
}

void TutorialStepBuilder::Add(const TutorialHighlightCellBlock& block) {
    const Rect bounds = CellsBounds(block.min, block.max);
    AddHighlight(bounds, kDefaultCornerRadius, block.isBlockRaycasts, block.arrowDirection);
    // The animation is centred on the block. A step holds one, so a later block with an animation
    // replaces it.
    if (block.arrowAnimation != TutorialAnimationId::None) {
        _step.animationParams = {block.arrowAnimation, bounds.center()};
    }
}

// These cells get no hole. They only become places that the hint would rather not cover, and go
// unused in a step without text.
void TutorialStepBuilder::Add(const TutorialExplainedCells& cells) {
    _explained.push_back(CellsBounds(cells.min, cells.max));
}

void TutorialStepBuilder::AddHighlight(const Rect& bounds, float cornerRadius, bool isBlockRaycasts,
                                       Direction2D45 arrowDirection) {
    _step.holes.emplace_back(bounds, isBlockRaycasts, cornerRadius);
    if (arrowDirection == Direction2D45::None) {
        return;
    }
    // The direction doubles as the sign that an arrow is already set. Highlights without an arrow
    // returned above, so a step may have many of those.
    if (_step.arrow.direction != Direction2D45::None) {
        throw InvalidOperationException("Can't add highlight with arrow, only 1 arrow for step supported");
    }
    // For bounds from (100, 40) to (200, 80) and an arrow pointing right, this is (100, 60), the
    // middle of the left edge.
    _step.arrow = {GetArrowPosition(bounds, arrowDirection), arrowDirection};
}

// A missing view, or a field that is inactive or not shown, gives an empty list rather than an
// error. The layout then skips its attempt to place the hint off the board.
std::vector<Rect> TutorialStepBuilder::ShownBoardCells() const {
    const Ref<IGameView> gameView = _gameViewController.view();
    const Ref<IFieldView> field = gameView ? gameView->fieldView() : nullptr;
    const Ref<IFieldBackground> background = field ? field->background() : nullptr;
    return background && field->isActiveInHierarchy() && field->isShown() ? background->GetCellRects()
                                                                          : std::vector<Rect>{};
}

void TutorialStepBuilder::KeepHintClear() {
    std::vector<Rect>& keepClear = _step.hintPosition.keepClear;
    for (const FillCoverHole& hole : _step.holes) {
        keepClear.push_back(hole.rect);
    }
}

// Conditions

Ref<ITrigger> TutorialStepBuilder::TriggerOf(const TutorialCompleteOnUITrigger& condition) const {
    // The element is looked up by path here, as the condition has no flag to choose a plain name.
    return GetUIComponent<ITrigger>(condition.elementPath, true);
}

Ref<ITrigger> TutorialStepBuilder::TriggerOf(TutorialCompleteOnSwapTrigger) const {
    return _gameController.swapTrigger();
}

Ref<ITrigger> TutorialStepBuilder::TriggerOf(TutorialCompleteOnFieldIdleTrigger) const {
    return _gameController.fieldIdleTrigger();
}

Ref<ITrigger> TutorialStepBuilder::TriggerOf(TutorialCompleteOnComboActivateTrigger) const {
    return _gameController.comboActivateTrigger();
}

Ref<ITrigger> TutorialStepBuilder::TriggerOf(TutorialCompleteStartUserCustomizationTrigger) const {
    return _customizableObjectController.startUserCustomizationTrigger();
}

// The user interface

template <class T>
Ref<T> TutorialStepBuilder::GetUIComponent(const std::string& name, bool isPath) const {
    const Ref<UserInterfaceView> view =
        RequireUIView("GetUIComponent: UI view is null. Can't start search element <" + name + ">");
    const std::vector<std::string_view> nodes = ComponentPathUtil::SplitPath(name);
    Ref<T> element = isPath ? view->GetElement<T>(std::vector<std::string>(nodes.begin(), nodes.end()), Inactive::Skip)
                            : view->GetElement<T>(name, Inactive::Skip);
    if (!element) {
        throw ArgumentException(Concat("UI element with ", isPath ? "path" : "name", " <", name, "> and type <",
                                       ShortName<T>(), "> is not found (may be it's inactive?)."),
                                "data");
    }
    return element;
}

// The caller words the complaint, so that the error tells what was being done when the view was
// missing.
Ref<UserInterfaceView> TutorialStepBuilder::RequireUIView(std::string complaint) const {
    Ref<UserInterfaceView> view = _uiController.uiView();
    if (!view) {
        throw InvalidOperationException(std::move(complaint));
    }
    return view;
}

}  // namespace calverin
