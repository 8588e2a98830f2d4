/*
 * Turns the course of each conveyor into animation names for its cells, then starts and stops
 * those animations. Setup looks at a batch of cells, finds the neighbors before and after each
 * one, picks a shape from the three positions and hands the resulting names to the belt view. A
 * cell whose course breaks off gets an invented neighbor outside the course and an extra edge
 * view, kept in a list until teardown. The animation system later drives the same belt components,
 * so a belt must have had its names set up before it is told to move.
 */
#include "match3/view/animation/systems/conveyors.h"

#include "app/engine/object_manager.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/moves/conveyor_animated_view.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "resources/asset.h"

namespace calverin {
namespace {

constexpr std::string_view ANIMATION_IDLE_NAME_PART = "ElementIdle";
constexpr std::string_view ANIMATION_MOVE_NAME_PART = "ElementMove";

// The shape's number in the enum becomes part of the name, so reordering ConveyorShape would
// change which animation is played. Row is 1, which gives "ElementIdle_1".
std::string GetBeltAnimationName(std::string_view mainPart, ConveyorShape shape) {
    return Concat(mainPart, "_", static_cast<int>(shape));
}

/// Each shape's move animation is drawn for one direction of travel.
bool RunsAgainstShape(ConveyorShape shape, Position prev, Position next) {
    using enum ConveyorShape;
    // Row is drawn for travel towards smaller x. With prev.x 2 and next.x 3 the belt runs the
    // other way, and the result is true.
    switch (shape) {
        case Row:
        case BelowRight:
        case AboveLeft:
            return next.x > prev.x;
        case AboveRight:
        case BelowLeft:
            return prev.x > next.x;
        case Column:
            return prev.y > next.y;
        default:
            return false;
    }
}

// Gives null while the view is not created, is not found or has no belt component, so callers have
// to test the result.
Ref<IConveyorAnimatedView> GetBeltView(const GameEntity& cell, const ViewContext& views) {
    const Ref<SceneObject> view = cell.viewElement().isCreated ? GetView(cell, views) : nullptr;
    return view ? view->GetComponent<IConveyorAnimatedView>() : nullptr;
}

}  // namespace

// Board y grows downwards here, so a smaller y is above. With pos (3,3), next (3,2) and prev
// (4,3), next is the vertical neighbor and prev the horizontal one, which gives AboveRight.
// Swapping next and prev gives the same corner, because direction is settled later by
// RunsAgainstShape.
ConveyorShape GetStateByNeighborPositions(Position pos, Position next, Position prev) {
    using enum ConveyorShape;
    if (next.y == pos.y && prev.y == pos.y) {
        return Row;
    }
    if (next.x == pos.x && prev.x == pos.x) {
        return Column;
    }
    const Position vertical = next.x == pos.x ? next : prev;
    const Position horizontal = next.x == pos.x ? prev : next;
    // A corner needs one neighbor in the same column and one in the same row. A diagonal one, such
    // as next (4,4) for pos (3,3), ends here as None.
    if (vertical.x != pos.x || horizontal.y != pos.y || vertical == pos) {
        return None;
    }
    if (horizontal.x > pos.x) {
        return vertical.y < pos.y ? AboveRight : BelowRight;
    }
    return vertical.y < pos.y ? AboveLeft : BelowLeft;
}

SetupConveyorViewSystem::SetupConveyorViewSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, AllOf(GameMatcher::ConveyorCell, GameMatcher::Position, GameMatcher::ViewElement)),
      _level(level),
      _objectManager(level.Shared<IObjectManager>()),
      _gameplayViewFactory(level.Shared<IGameplayViewFactory>()) {}

void SetupConveyorViewSystem::TearDown() {
    // The list is emptied before the views are released, so a second teardown finds nothing to
    // give back. The turn made in SetupEdgeView is undone first, so that the factory gets the view
    // back unrotated.
    for (const Ref<SceneObject>& edge : std::exchange(_edges, {})) {
        edge->setLocalEulerAngles(Vec3(0));
        _gameplayViewFactory.ReleaseElementView(edge);
    }
}

// The matcher can see that the component is there but not that the view has been created, so that
// is tested here.
bool SetupConveyorViewSystem::Filter(const GameEntity& cell) const {
    return cell.hasConveyorCell() && cell.hasPosition() && cell.hasViewElement() && cell.viewElement().isCreated;
}

void SetupConveyorViewSystem::DoExecute(const GameEntities& cells) {
    for (const GameEntity& cell : cells) {
        // The predecessor is looked for within the same batch only, so the cells of a belt have to
        // arrive together. A cell that nothing in the batch leads to is reported and left without
        // a setup.
        const GameEntity* previous = cells.Find([&cell](const GameEntity& other) {
            return other.hasConveyorNextPosition() && other.conveyorNextPosition().next == cell.position().value;
        });
        if (previous && cell.hasConveyorNextPosition()) {
            SetupCell(cell, previous->position().value);
        } else {
            LogWarn(Concat("Conveyor's ", cell.conveyorCell().conveyorId, " contour not setup."));
        }
    }
}

void SetupConveyorViewSystem::SetupCell(const GameEntity& cell, Position prev) {
    const Position pos = cell.position().value;
    Position next = cell.conveyorNextPosition().next;
    // The logical course is a loop even when the belt is an open line. On a row from (0,2) to
    // (4,2), the last cell has next (0,2), which is no neighbor, so the belt has to be cut there.
    if (next == prev || !IsNeighborTo(pos, next) || !IsNeighborTo(pos, prev)) {
        const Position fake = GetFakeNeighbor(pos, _level.game);
        if (fake == pos) {
            LogWarn(Concat("SetupConveyorViewSystem# Wrong conveyor {", cell.conveyorCell().conveyorId, "}."));
        }
        // Decides which end is replaced. At (0,2) the real next is (1,2), so prev becomes the
        // invented cell; at (4,2) next does. In a belt of two cells next and prev are the same, so
        // adjacency cannot tell the ends apart, and the cell that carries the conveyor component
        // counts as the entrance.
        const bool entersHere = next == prev ? cell.hasConveyor() : IsNeighborTo(pos, next);
        (entersHere ? prev : next) = fake;
        SetupEdgeView(cell, fake);
    }
    SetupElementAnimation(cell, prev, next, GetStateByNeighborPositions(pos, next, prev));
}

void SetupConveyorViewSystem::SetupElementAnimation(const GameEntity& cell, Position prev, Position next,
                                                    ConveyorShape shape) {
    const std::string idle = GetBeltAnimationName(ANIMATION_IDLE_NAME_PART, shape);
    std::string move = GetBeltAnimationName(ANIMATION_MOVE_NAME_PART, shape);
    std::string reverse = move + "_1";
    // The view must get its forward animation first. A Row belt that travels to the right
    // therefore has "ElementMove_1_1" as move and "ElementMove_1" as reverse.
    if (RunsAgainstShape(shape, prev, next)) {
        std::swap(move, reverse);
    }
    if (ViewEntity* viewEntity = GetViewEntity(cell, _level.view)) {
        viewEntity->ReplaceGameElementViewState({idle});
    }
    if (const Ref<IConveyorAnimatedView> belt = GetBeltView(cell, _level.view)) {
        belt->Setup(idle, move, reverse);
        belt->Idle();
    }
}

void SetupConveyorViewSystem::SetupEdgeView(const GameEntity& cell, Position fake) {
    const Ref<SceneObject> cellView = GetView(cell, _level.view);
    if (!cellView) {
        return;
    }
    const Ref<SceneObject> edge =
        _gameplayViewFactory.GetElementView(Asset::GameplayElement(ElementType::Conveyor), cellView, Vec3(0));
    // Remembered because TearDown has to turn it back and release it.
    _edges.push_back(edge);

    // The pieces are drawn for the top and the right of the board, and turned over for the other sides.
    const Position step = fake - cell.position().value;
    // For the cell (3,0) with the invented neighbor (3,-1), the step is (0,-1): vertical, not
    // turned, and shifted by plus one cell, since scene y grows upwards while board y grows
    // downwards. A step of (-1,0) is shifted to the left and turned by 180 degrees about the y
    // axis.
    const bool isVertical = step.x == 0;
    const bool isTurned = isVertical ? step.y >= 0 : step.x < 0;
    const float offset = isTurned ? -GameplayViewSettings::CELL_SIZE : GameplayViewSettings::CELL_SIZE;
    const float angle = isTurned ? 180 : 0;
    edge->setLocalPosition(isVertical ? Vec3(0, offset, 0) : Vec3(offset, 0, 0));
    edge->setLocalEulerAngles(isVertical ? Vec3(angle, 0, 0) : Vec3(0, angle, 0));
    _objectManager.SetSortingGroup(edge, std::string(GameplayViewSettings::kStructureLowerLayer), {});

    const std::string name =
        GetBeltAnimationName(ANIMATION_IDLE_NAME_PART, isVertical ? ConveyorShape::ColumnEdge : ConveyorShape::RowEdge);
    const auto belt = RequireComponent<IConveyorAnimatedView>(edge);
    // All three states share one name, so the edge looks the same whichever way the belt runs.
    belt->Setup(name, name, name);
    belt->Idle();
}

ConveyorAnimationSystem::ConveyorAnimationSystem(const LevelScope& level)
    : ObservingSystem(level.state, {AddedOrRemoved(StateMatcher::ConveyorActive)}),
      _level(level),
      _cells(level.game.GetGroup(AllOf(GameMatcher::ConveyorCell, GameMatcher::ViewElement))) {}

// Runs when the active flag is set and also when it is cleared, and reads the flag to tell which.
// The direction belongs to the conveyor entity, which each cell refers to by id; a conveyor that
// is not clockwise gets true.
void ConveyorAnimationSystem::DoExecute() {
    for (const GameEntity& cell : _cells) {
        const Ref<IConveyorAnimatedView> belt = GetBeltView(cell, _level.view);
        if (belt && _level.state.isConveyorActive()) {
            belt->Move(!Require(_level.game.GetEntityWithId(cell.conveyorCell().conveyorId), "conveyor")
                            ->conveyor()
                            .isClockwise);
        } else if (belt) {
            belt->Idle();
        }
    }
}

}  // namespace calverin
