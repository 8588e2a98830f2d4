/*
 * Checks that level data turns into board entities or into a definite fault message, and that a
 * goal can be turned back into its data. The refusals call SetLevelData directly on fresh
 * contexts. The layout test goes through TestBoard without starting play, so the entities are
 * still as the builder left them.
 */
#include "match3/level/board_builder.h"

#include <gmock/gmock.h>

#include "game_harness/test_board.h"
#include "match3/level/goal_data.h"
#include "match3/model/queries/board_queries.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

// An empty result means the board was built. The contexts are new for each call, so one case
// leaves no entities to the next.
std::string BuildError(std::vector<ElementData> elements, int width = 4, int height = 4) {
    Contexts contexts;
    try {
        SetLevelData(contexts.game, *Make<EntityFactory>(contexts.game),
                     {.fieldWidth = width, .fieldHeight = height, .elements = std::move(elements)});
    } catch (const Exception& exception) {
        return exception.message();
    }
    return "";
}

TEST(BoardBuilder, RefusesWhatMakesNoBoard) {
    using enum ElementType;
    const ElementData space{Space, {2, 3}, {}};
    const ElementData button{Button, {2, 3}, {}};
    const ElementData barrier{Barrier, {2, 3}, {BarrierComponent{Axis2D::Vertical}}};
    const auto statuette = [](std::uint8_t width, std::uint8_t height, Direction2D direction) {
        return ElementData{Statuette, {1, 1}, {SizeComponent{width, height}, StatuetteHeadComponent{direction}}};
    };
    // Element indexes count from 0, hence 1 for the crystal without a colour. Order changes the
    // message and not the verdict: a button on an empty space is refused either way round, while a
    // barrier may share it. The 2x4 statuette at (1, 1) covers rows 1 to 4, and on a field of
    // height 4 row 4 is already outside.
    const std::pair<std::vector<ElementData>, std::string> cases[] = {
        {{space, barrier}, ""},
        {{barrier, space}, ""},
        {{space, button}, "Position (2, 3) is designated as empty space"},
        {{button, space}, "Position (2, 3) can't be empty space as it contains field elements"},
        {{button, {Crystal, {}, {}}}, "Required ColorComponent not found at 1"},
        {{{Crate, {}, {HealthComponent{3}}}},
         "Invalid HealthComponent data: health should be between 1 and 2, inclusive. Element index: 0"},
        {{{Combo, {}, {ColorComponent{}}}}, "Unexpected combo components: ColorComponent"},
        {{{None, {}, {}}}, "Unexpected element type: None"},
        {{statuette(3, 3, Direction2D::Top)}, "Invalid statuette size: 3x3. Element index : 0"},
        {{statuette(1, 2, Direction2D::None)}, "Invalid direction value: None. Element index : 0"},
        {{statuette(2, 4, Direction2D::Top)}, "Position (1, 4) is outside the field. Element index: 0"},
        {{{Button, {-1, 0}, {}}}, "Position (-1, 0) is outside the field. Element index: 0"},
        {{{Portal, {}, {PortalComponent{PortalType::In, {4, 0}}}}},
         "Position (4, 0) is outside the field. Element index: 0"},
        {{{Conveyor, {}, {ConveyorComponent{}, PositionsComponent{{{0, 9}}}}}},
         "Position (0, 9) is outside the field. Element index: 0"},
    };
    for (const auto& [elements, expected] : cases) {
        EXPECT_EQ(BuildError(elements), expected);
    }
    // One side is too large here and the other below, each time beside an accepted 4, so both
    // width and height are shown to have a limit.
    EXPECT_THAT(BuildError({}, 13, 4), testing::StartsWith("Invalid field size: 13x4"));
    EXPECT_THAT(BuildError({}, 4, 101), testing::StartsWith("Invalid field size: 4x101"));
}

TEST(BoardBuilder, LaysOutStatuettesBeltsAndTheTouchArea) {
    TestBoard board(". . .g1 / . . .g1 / statuette 2,0 1x2 Top / belt clockwise 0,0 to 1,0 to 1,1 to 0,1",
                    {.play = false});
    EXPECT_EQ(board.game.GetGroup(GameMatcher::StatuetteHead).GetSingleEntity()->position().value, (Position{2, 0}));
    EXPECT_EQ(board.Count(AllOf(GameMatcher::Statuette, GameMatcher::Position)), 2);

    // Follows the belt from cell to cell; the fourth step has to lead back to the start, as the
    // belt is closed.
    Position cell{0, 0};
    for (const Position next : {Position{1, 0}, {1, 1}, {0, 1}, {0, 0}}) {
        cell = GetConveyorElementAt(board.game, cell)->conveyorNextPosition().next;
        EXPECT_EQ(cell, next);
    }
    const TouchFieldComponent area = board.input.GetGroup(InputMatcher::TouchField).GetSingleEntity()->touchField();
    // Three columns give 3.36, that is 1.12 a column. The offset below is minus half the height of
    // the two rows at that pitch: 2 * 1.12 / 2.
    EXPECT_FLOAT_EQ(area.size.x, 3.36f);
    EXPECT_FLOAT_EQ(area.offset.y, -1.12f);
}

TEST(GoalData, AGoalGivesBackItsRecord) {
    const auto goals = MakeGameParams("collect 12 Red Crystal / collect 3 Crate / R c1")->goals();
    const GoalData reds = GetGoalData(goals->at(0));
    EXPECT_EQ(FindRecord<CountGoalParamData>(reds.params)->count, 12);
    EXPECT_EQ(FindRecord<ColorGoalParamData>(reds.params)->color, ElementColor::Red);
    const GoalData crates = GetGoalData(goals->at(1));
    EXPECT_EQ(FindRecord<ElementTypeGoalParamData>(crates.params)->elementType, ElementType::Crate);
    // A crate goal has no colour record, and FindRecord reports that with a null pointer, so a
    // caller has to check before reading.
    EXPECT_EQ(FindRecord<ColorGoalParamData>(crates.params), nullptr);
}

}  // namespace
}  // namespace calverin
