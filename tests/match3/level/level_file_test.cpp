/*
 * Checks how a level moves between its binary file, LevelData and its text form, and which broken
 * levels are refused with which error. The early tests read a file made elsewhere, write it back
 * and feed in small hand-built or damaged files. The two table-driven tests start from the level
 * of EveryRecord, alter one thing per case, in LevelData or in the nrbf::Graph beneath it, and
 * send the bytes through WayToTheBoard, which turns the result into a string to compare. The last
 * tests cover the text form: it must come back unchanged from the binary file, and its parser must
 * report the line at fault.
 */
#include "match3/level/file/level_file.h"

#include <gmock/gmock.h>

#include <bit>

#include "base/text.h"
#include "economy/inventory/inventory_item.h"
#include "game_harness/test_board.h"
#include "harness/test_files.h"
#include "match3/level/board_builder.h"
#include "match3/level/file/level_schema.h"
#include "match3/level/file/level_text.h"
#include "match3/level/game_factory.h"
#include "match3/level/goal_data.h"
#include "match3/model/contexts.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game_params.h"
#include "match3/model/level/goal.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

using testing::ElementsAre;

/// Written by another implementation of the format, with forward and shared references.
std::string ForeignLevelFile() {
    return ReadFile(SourcePath("tests/fuzz/level_file/Level_0_7.data"));
}

// Strings in this format carry their length in front, seven bits to a byte, so the single byte
// written here is right for names of up to 127 characters. A name of 39 characters gets the byte
// 39 before it.
std::string WithLengthPrefix(std::string_view name) {
    return static_cast<char>(name.size()) + std::string(name);
}

TEST(LevelFile, ReadsAForeignFileWithTrailingZeros) {
    // Zeros after the end of the data are accepted. Another byte there is refused, as
    // RefusesForeignClassesAndDamage checks with an added "x".
    const LevelData level = SimpleBinaryFormatter::Deserialize(ForeignLevelFile() + std::string(100, '\0'));

    EXPECT_THAT((std::array{level.level, level.revision, level.fieldWidth, level.fieldHeight, level.movesCount}),
                ElementsAre(7, 3, 5, 5, 20));
    EXPECT_EQ(level.difficulty, LevelDifficulty::Normal);
    EXPECT_THAT(level.colorProbabilitySet.value(), ElementsAre(25, 25, 25, 25, 0, 0));
    EXPECT_FALSE(level.accumulativeBonus);
    // One element for each cell of the 5 by 5 field. The test stops here on another count, before
    // the loop looks into the elements.
    ASSERT_EQ(level.elements.size(), 25u);
    for (const ElementData& element : level.elements) {
        // The cell at (2, 4) is tested first, whatever its type, so the check for random elements
        // applies to the other 24 cells.
        if (element.position == Position{2, 4}) {
            EXPECT_EQ(FindRecord<HealthComponent>(element.components)->value, 2);
        } else if (element.type == ElementType::Random) {
            EXPECT_TRUE(FindRecord<RandomElementComponent>(element.components));
        }
    }
    EXPECT_EQ(FindRecord<CountGoalParamData>(level.goals.at(0).params)->count, 12);
    EXPECT_EQ(FindRecord<ElementTypeGoalParamData>(level.goals.at(1).params)->elementType, ElementType::Crate);
}

TEST(LevelFile, ReadsWhatItWritesAlsoUnderAMovedTypeName) {
    LevelData level = SimpleBinaryFormatter::Deserialize(ForeignLevelFile());
    // The negative cost is deliberate input: reading and writing carry it through unchanged, and a
    // cost that isn't positive is refused later, on the way to the board.
    level.accumulativeBonus = {AccumulativeBonusType::Dynamite, -40};
    // The file already holds 25 elements, so this one gets index 25, which the check of the height
    // below relies on. A height of 200 doesn't fit in a signed byte and would come back negative
    // if it were read as one.
    level.elements.push_back(
        {ElementType::Statuette, {1, 2}, {SizeComponent{2, 200}, StatuetteHeadComponent{Direction2D::Left}}});
    level.elements.push_back(
        {ElementType::Conveyor, {0, 0}, {ConveyorComponent{true}, PositionsComponent{{{1, 0}, {1, 1}}}}});
    const std::string bytes = SimpleBinaryFormatter::Serialize(level);
    // The length has to change together with the name, from 39 to 59 characters here. With the old
    // length the reader would cut the new name short and take the rest of it for other data.
    const std::string older =
        ReplaceAll(bytes, WithLengthPrefix("Tolvo.Calverin.Support.Enum.Direction2D"),
                   WithLengthPrefix("Tolvo.Calverin.Game.Controller.Gameplay.Support.Direction2D"));
    // Guards the test itself: if the name weren't in the bytes, nothing would be replaced and the
    // rest would pass without reading a moved name.
    ASSERT_NE(older, bytes);

    const LevelData read = SimpleBinaryFormatter::Deserialize(older);
    EXPECT_EQ(read.accumulativeBonus->activationCost, -40);
    EXPECT_EQ(FindRecord<SizeComponent>(read.elements[25].components)->height, 200);
    // Writing gives the current type name again, so equal bytes show both that the old name was
    // understood and that no other part of the level was lost.
    EXPECT_EQ(SimpleBinaryFormatter::Serialize(read), bytes);
}

TEST(LevelFile, MatchesMembersByNameAndLeavesTheMissingAtZero) {
    using nrbf::Primitive;
    using nrbf::Scalar;
    const nrbf::Type number{.kind = nrbf::Type::Kind::Primitive, .primitive = Primitive::Int32};
    nrbf::Graph graph;
    // The members are out of their usual order and include one that LevelData doesn't have. Values
    // pair with members by index, so 20 belongs to movesCount, 99 to addedLater and 7 to level;
    // reading by position instead of by name would mix them up.
    graph.classes.push_back({.name = "Tolvo.Calverin.Game.Controller.Gameplay.Data.LevelData",
                             .library = std::string(level_schema::kLibrary),
                             .members = {{"movesCount", number}, {"addedLater", number}, {"level", number}}});
    graph.root = graph.Add(
        {.kind = nrbf::Node::Kind::Record,
         .values = {Scalar{Primitive::Int32, 20}, Scalar{Primitive::Int32, 99}, Scalar{Primitive::Int32, 7}}});

    const LevelData level = SimpleBinaryFormatter::Deserialize(nrbf::Write(graph));
    EXPECT_EQ(level.level, 7);
    EXPECT_EQ(level.movesCount, 20);
    EXPECT_EQ(level.revision, 0);
    EXPECT_TRUE(level.elements.empty());
    EXPECT_FALSE(level.colorProbabilitySet);

    // The declared type and the value change together, which keeps the graph consistent with
    // itself. The value 7 would fit in an int, so the refusal is about the type and not the size.
    graph.classes[0].members[2].type.primitive = Primitive::Int64;
    graph.nodes[0].values[2] = Scalar{Primitive::Int64, 7};
    EXPECT_THROW(SimpleBinaryFormatter::Deserialize(nrbf::Write(graph)), FormatException);
}

TEST(LevelFile, RefusesForeignClassesAndDamage) {
    const std::string good = ForeignLevelFile();
    // In turn: no data, the last byte cut off, a stray byte that isn't zero, an unknown class and
    // an unknown library name. Both replacements are as long as what they replace, 15 and 12
    // characters, so the length bytes stay right and it is the names that are refused.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), good + "x",
          ReplaceAll(good, "HealthComponent", "WealthComponent"), ReplaceAll(good, "CalverinMain", "SomebodyElse")}) {
        EXPECT_THROW(SimpleBinaryFormatter::Deserialize(bad), FormatException);
    }
}

/// What a level file comes to on its way to the board: empty when it plays, or the first error met.
std::string WayToTheBoard(const std::string& bytes) {
    // Follows the steps of a real start: read the bytes, make the game parameters, then set up the
    // board from the data those parameters hold. An error in one step keeps the later ones from
    // running, so a case sees the earliest complaint.
    try {
        const LevelData level = SimpleBinaryFormatter::Deserialize(bytes);
        const auto params = MakeGameParams(level);
        GameContext game;
        SetLevelData(game, *Make<EntityFactory>(game), params->levelData());
        return "";
    } catch (const ArgumentException& error) {
        // Handlers are tried in order, so this one has to stand before the general one for the
        // parameter name to be added. A missing move count gives "Value is out of range.
        // (levelData)", and many cases look for just the name in the brackets.
        return Concat(error.what(), " (", error.paramName(), ")");
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// A level that holds a record of every kind that a file may hold.
LevelData EveryRecord() {
    // The cases below reach into this level by place, so editing it can break them. The field is 4
    // by 4, goal 0 has a count and a color, goal 1 has an element type, elements[0] and
    // elements[1] are used directly, and the statuette is 1 wide and 2 high.
    return ParseLevelText(R"(level 4
revision 2
moves 20
difficulty Hard
colors 40 -1 -1 -1 0 0
bonus Moves 30
collect 12 Red Crystal
collect 1 Statuette

_    Rh2  |<   sA4
.g1  o    .i3^ k
*g2  c2   .w4  u
@    !    -    .
statuette 0,1 1x2 Top
portal 3,2 1,0
belt clockwise 1,0 to 3,0 to 3,1 1,1
)");
}

// Returns a reference into the level, so that a case can overwrite the record in place; it holds
// until the elements or their components are resized. When no element has such a record it throws
// with the record's name, which points at a change in EveryRecord.
template <class Record>
Record& First(LevelData& level) {
    for (ElementData& element : level.elements) {
        for (ElementDataComponent& component : element.components) {
            if (auto* record = std::get_if<Record>(&component)) {
                return *record;
            }
        }
    }
    throw std::logic_error(ShortName<Record>());
}

// The level must hold an element of this type, since the search result is dereferenced without a
// check.
ElementData& FirstOf(LevelData& level, ElementType type) {
    return *std::find_if(level.elements.begin(), level.elements.end(),
                         [&](const ElementData& element) { return element.type == type; });
}

// The goal index is checked by at(), but the goal must also hold a parameter of this kind. Asking
// goal 1 for a color, for instance, breaks that rule.
template <class Record>
Record& Param(LevelData& level, std::size_t goal) {
    return std::get<Record>(*std::find_if(level.goals.at(goal).params.begin(), level.goals.at(goal).params.end(),
                                          [](const GoalParamData& p) { return std::holds_alternative<Record>(p); }));
}

/// Every member of every record of the file, each with the values that matter for its type.
TEST(LevelFile, TakesOrRefusesEveryValueOfEveryMember) {
    using Change = std::function<void(LevelData&)>;
    // Makes two cases for one enum member, with the values 99 and -1, which its enum doesn't have.
    // The function passed in returns a reference to the member; its return type tells which enum
    // to cast to and to name in the expected message, such as "99 is not a value of
    // LevelDifficulty".
    const auto enumCases = [](std::string_view name, auto set) {
        using E = std::remove_reference_t<decltype(set(std::declval<LevelData&>()))>;
        // The changes run long after this call has returned, so they keep their own copy of the
        // accessor instead of a reference to it.
        return std::vector<std::tuple<std::string, Change, std::string>>{
            {Concat(name, " 99"), [set](LevelData& l) { set(l) = static_cast<E>(99); },
             Concat("Not a level: 99 is not a value of ", ShortName<E>())},
            {Concat(name, " -1"), [set](LevelData& l) { set(l) = static_cast<E>(-1); },
             Concat("Not a level: -1 is not a value of ", ShortName<E>())},
        };
    };
    // Each row is a name, a change and a part of the expected error, where an empty string means
    // that the level plays. Many rows sit just past a limit: with a fieldHeight of 2, rows 0 and 1
    // still fit and the first element reported is (0, 2). Others record what is tolerated: a
    // second count of -1 is ignored because the first one is used, and nine probabilities of 1000
    // are accepted although the level normally has six.
    std::vector<std::tuple<std::string, Change, std::string>> cases = {
        {"as written", [](LevelData&) {}, ""},
        // Stored and never read.
        {"version -1", [](LevelData& l) { l.version = -1; }, ""},
        {"moveTimeSeconds -1", [](LevelData& l) { l.moveTimeSeconds = std::numeric_limits<int>::min(); }, ""},
        {"revision -1", [](LevelData& l) { l.revision = -1; }, ""},
        // The level flow puts the number asked for in place of one that differs, before this.
        {"level 0", [](LevelData& l) { l.level = 0; }, "levelData"},
        {"level -1", [](LevelData& l) { l.level = -1; }, "levelData"},
        {"movesCount 0", [](LevelData& l) { l.movesCount = 0; }, "levelData"},
        {"movesCount -5", [](LevelData& l) { l.movesCount = -5; }, "levelData"},
        {"movesCount largest", [](LevelData& l) { l.movesCount = std::numeric_limits<int>::max(); }, ""},
        {"fieldWidth 0", [](LevelData& l) { l.fieldWidth = 0; }, "Invalid field size: 0x4"},
        {"fieldWidth -4", [](LevelData& l) { l.fieldWidth = -4; }, "Invalid field size: -4x4"},
        {"fieldWidth largest", [](LevelData& l) { l.fieldWidth = std::numeric_limits<int>::max(); },
         "Invalid field size: 2147483647x4"},
        {"fieldHeight 0", [](LevelData& l) { l.fieldHeight = 0; }, "Invalid field size: 4x0"},
        {"fieldHeight 101", [](LevelData& l) { l.fieldHeight = 101; }, "Invalid field size: 4x101"},
        {"fieldHeight smaller than the elements", [](LevelData& l) { l.fieldHeight = 2; },
         "Position (0, 2) is outside the field"},
        {"skipActivateUnspentMoves", [](LevelData& l) { l.skipActivateUnspentMoves = true; }, ""},
        {"elements empty", [](LevelData& l) { l.elements.clear(); }, ""},
        {"position x -1", [](LevelData& l) { l.elements[1].position.x = -1; }, "Position (-1, 0) is outside"},
        {"position y 4", [](LevelData& l) { l.elements[1].position.y = 4; }, "Position (1, 4) is outside"},
        {"components empty", [](LevelData& l) { FirstOf(l, ElementType::Crate).components.clear(); },
         "Required HealthComponent not found"},
        {"goals empty", [](LevelData& l) { l.goals.clear(); }, "goalDatas"},
        {"goals three", [](LevelData& l) { l.goals.push_back(l.goals[0]); }, "goals"},
        {"goal params empty", [](LevelData& l) { l.goals[0].params.clear(); }, "Unexpected element goal: "},
        {"goal count 0", [](LevelData& l) { Param<CountGoalParamData>(l, 0).count = 0; }, "count"},
        {"goal count -1", [](LevelData& l) { Param<CountGoalParamData>(l, 0).count = -1; }, "count"},
        {"goal count twice", [](LevelData& l) { l.goals[0].params.push_back(CountGoalParamData{-1}); }, ""},
        {"accumulativeBonus absent", [](LevelData& l) { l.accumulativeBonus.reset(); }, ""},
        {"activationCost 0", [](LevelData& l) { l.accumulativeBonus->activationCost = 0; },
         "activationCost should be positive"},
        {"activationCost -30", [](LevelData& l) { l.accumulativeBonus->activationCost = -30; },
         "activationCost should be positive"},
        {"colorProbabilitySet absent", [](LevelData& l) { l.colorProbabilitySet.reset(); }, ""},
        {"colorProbabilitySet empty", [](LevelData& l) { l.colorProbabilitySet->clear(); }, "probabilities"},
        {"colorProbabilitySet all 0", [](LevelData& l) { l.colorProbabilitySet = std::vector(6, 0); }, "probabilities"},
        {"colorProbabilitySet beyond 100", [](LevelData& l) { l.colorProbabilitySet = std::vector(9, 1000); }, ""},
        {"difficulty None", [](LevelData& l) { l.difficulty = LevelDifficulty::None; }, ""},
        {"health 0", [](LevelData& l) { First<HealthComponent>(l).value = 0; }, "health should be between"},
        {"health 10", [](LevelData& l) { First<HealthComponent>(l).value = 10; }, "health should be between"},
        {"color None", [](LevelData& l) { First<ColorComponent>(l).value = ElementColor::None; },
         "Invalid ColorComponent color: None"},
        {"numCrystals 0", [](LevelData& l) { First<CasketComponent>(l).numCrystals = 0; }, "numCrystals"},
        {"numCrystals -1", [](LevelData& l) { First<CasketComponent>(l).numCrystals = -1; }, "numCrystals"},
        {"size 0", [](LevelData& l) { First<SizeComponent>(l).width = 0; }, "Invalid statuette size: 0x2"},
        {"size 255", [](LevelData& l) { First<SizeComponent>(l).height = 255; }, "Invalid statuette size: 1x255"},
        {"direction None", [](LevelData& l) { First<StatuetteHeadComponent>(l).direction = Direction2D::None; },
         "Invalid direction value: None"},
        {"portal None", [](LevelData& l) { First<PortalComponent>(l).type = PortalType::None; },
         "portal type should not be None"},
        {"targetPosition outside",
         [](LevelData& l) {
             // The field is 4 wide, so x runs from 0 to 3 and 4 is the first column outside it.
             First<PortalComponent>(l).targetPosition = {4, 0};
         },
         "Position (4, 0) is outside the field"},
        {"blockAxis None", [](LevelData& l) { First<BarrierComponent>(l).blockAxis = Axis2D::None; },
         "block axis should not be None"},
        {"effectAxis None", [](LevelData& l) { First<LineComboComponent>(l).effectAxis = Axis2D::None; }, "effectAxis"},
        {"isClockwise", [](LevelData& l) { First<ConveyorComponent>(l).isClockwise = false; }, ""},
        {"belt positions empty", [](LevelData& l) { First<PositionsComponent>(l).value.clear(); },
         "Required positions values not found"},
        {"belt position outside",
         [](LevelData& l) {
             // The lower end of the range: y starts at 0, so -1 is the nearest row outside.
             First<PositionsComponent>(l).value[0] = {0, -1};
         },
         "Position (0, -1) is outside the field"},
    };
    for (auto& rows : {
             // The accessors need the explicit reference as their return type. With a plain auto
             // they would return a copy, and the assignment in enumCases couldn't reach the level.
             // Eleven members with two values each add 22 rows to the table.
             enumCases(
                 "difficulty", [](LevelData & l) -> auto& { return l.difficulty; }),
             enumCases(
                 "bonus type", [](LevelData & l) -> auto& { return l.accumulativeBonus->type; }),
             enumCases(
                 "goal type", [](LevelData & l) -> auto& { return l.goals[0].type; }),
             enumCases(
                 "goal color", [](LevelData & l) -> auto& { return Param<ColorGoalParamData>(l, 0).color; }),
             enumCases(
                 "goal element",
                 [](LevelData & l) -> auto& { return Param<ElementTypeGoalParamData>(l, 1).elementType; }),
             enumCases(
                 "element type", [](LevelData & l) -> auto& { return l.elements[0].type; }),
             enumCases(
                 "color", [](LevelData & l) -> auto& { return First<ColorComponent>(l).value; }),
             enumCases(
                 "blockAxis", [](LevelData & l) -> auto& { return First<BarrierComponent>(l).blockAxis; }),
             enumCases(
                 "effectAxis", [](LevelData & l) -> auto& { return First<LineComboComponent>(l).effectAxis; }),
             enumCases(
                 "direction", [](LevelData & l) -> auto& { return First<StatuetteHeadComponent>(l).direction; }),
             enumCases(
                 "portal type", [](LevelData & l) -> auto& { return First<PortalComponent>(l).type; }),
         }) {
        cases.insert(cases.end(), rows.begin(), rows.end());
    }
    for (const auto& [what, change, outcome] : cases) {
        // A fresh level for each case keeps one change from leaking into the next.
        LevelData level = EveryRecord();
        change(level);
        // An empty outcome needs its own comparison, because each string contains the empty string
        // and HasSubstr would accept an error as well.
        if (outcome.empty()) {
            // The level is serialized before WayToTheBoard is entered and so outside its try
            // block. Writing must therefore accept the bad values too; the errors compared here
            // come from reading the file or from a later step.
            EXPECT_EQ(WayToTheBoard(SimpleBinaryFormatter::Serialize(level)), "") << what;
        } else {
            EXPECT_THAT(WayToTheBoard(SimpleBinaryFormatter::Serialize(level)), testing::HasSubstr(outcome)) << what;
        }
    }
}

// Passed to nrbf::Read to map class names. It keeps each one as it is, so the graph can be changed
// and written again under the same names.
std::string EveryName(std::string_view, std::string_view className) {
    return std::string(className);
}

/// The values of the root's members as other types than the ones recorded.
TEST(LevelFile, RefusesAMemberOfAnotherType) {
    using nrbf::Primitive;
    using nrbf::Scalar;
    using Change = std::function<void(nrbf::Graph&, std::size_t member)>;
    // Replaces the value of one root member and its declared type along with it, so that the file
    // stays well formed and just disagrees with LevelData. A scalar brings its own primitive type;
    // anything else, such as the monostate used for null, is declared as an object.
    const auto set = [](nrbf::Value value) {
        return [value](nrbf::Graph& graph, std::size_t member) {
            nrbf::Type& type = graph.classes[0].members[member].type;
            if (const auto* scalar = std::get_if<Scalar>(&value)) {
                type = {.kind = nrbf::Type::Kind::Primitive, .primitive = scalar->type};
            } else {
                type = {.kind = nrbf::Type::Kind::Object};
            }
            graph.nodes[0].values[member] = value;
        };
    };
    const auto text = [](std::string words) {
        return [words](nrbf::Graph& graph, std::size_t member) {
            graph.classes[0].members[member].type = {.kind = nrbf::Type::Kind::String};
            // The right side of an assignment is evaluated first, so nodes[0] is looked up after
            // Add has put the string into the graph. Taking a reference to the root's node before
            // the call could leave it dangling if the nodes move.
            graph.nodes[0].values[member] = graph.Add({.kind = nrbf::Node::Kind::String, .text = words});
        };
    };
    // Numbers are not converted: a byte of 20 or a double of 20.5, passed as its raw bits, is
    // refused where an int is expected. An enum is accepted as a plain Int32 if its value exists,
    // as 2 does for difficulty and 7 doesn't. Null is fine for elements but not for goals, which a
    // level must have. Renaming movesCount leaves it at zero, and that fails later as out of
    // range.
    const std::tuple<std::string, Change, std::string> cases[] = {
        {"movesCount", text("20"), "Not a level: expected int"},
        {"movesCount", set(Scalar{Primitive::Double, std::bit_cast<std::int64_t>(20.5)}), "Not a level: expected int"},
        {"movesCount", set(Scalar{Primitive::Byte, 20}), "Not a level: expected int"},
        {"movesCount", set(Scalar{Primitive::Boolean, 1}), "Not a level: expected int"},
        {"movesCount", set(std::monostate{}), "Not a level: expected int"},
        {"movesCount", [](nrbf::Graph& graph, std::size_t member) { graph.classes[0].members[member].name = "moves"; },
         "Value is out of range. (levelData)"},
        {"movesCount",
         [](nrbf::Graph& graph, std::size_t member) {
             // The length is given because the string would otherwise end at the zero character.
             // The name is then 11 characters long, differs from movesCount and counts as unknown.
             graph.classes[0].members[member].name = std::string("movesCount\0", 11);
         },
         "Value is out of range. (levelData)"},
        {"movesCount",
         [](nrbf::Graph& graph, std::size_t member) {
             // Repeats the member under the same name. Its value has to be added as well, since
             // members and values are matched by index, and the double name is refused instead of
             // one of the two values winning.
             graph.classes[0].members.push_back(graph.classes[0].members[member]);
             graph.nodes[0].values.push_back(Scalar{Primitive::Int32, -1});
         },
         "Not a level: expected one member named movesCount"},
        {"skipActivateUnspentMoves", set(Scalar{Primitive::Int32, 1}), "Not a level: expected bool"},
        {"skipActivateUnspentMoves", set(Scalar{Primitive::Boolean, 2}), ""},
        {"difficulty", text("Hard"), "Not a level: expected Tolvo.Calverin.Game.Model.Gameplay.LevelDifficulty"},
        {"difficulty", set(Scalar{Primitive::Int32, 2}), ""},
        {"difficulty", set(Scalar{Primitive::Int32, 7}), "Not a level: 7 is not a value of LevelDifficulty"},
        {"elements", text("[]"), "Not a level: expected an array"},
        {"elements", set(std::monostate{}), ""},
        {"goals", set(std::monostate{}), "Value is out of range. (goalDatas)"},
        {"goals",
         [](nrbf::Graph& graph, std::size_t member) { graph.nodes[0].values[member] = graph.nodes[0].values[8]; },
         "Not a level: expected Tolvo.Calverin.Game.Controller.Gameplay.Data.GoalData"},
        {"accumulativeBonus", text("Moves"),
         "Not a level: expected Tolvo.Calverin.Game.Controller.Gameplay.Data.AccumulativeBonusData"},
    };
    // Serialized and read once, then copied for each case. The changes above rely on the root
    // being the first class and the first node of this graph.
    const nrbf::Graph written = nrbf::Read(SimpleBinaryFormatter::Serialize(EveryRecord()), &EveryName);
    for (const auto& [memberName, change, outcome] : cases) {
        // The lambda below captures this reference and not the structured binding, a capture that
        // some compilers reject.
        const std::string& name = memberName;
        nrbf::Graph graph = written;
        const auto& members = graph.classes[0].members;
        const auto member = static_cast<std::size_t>(
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == name; }) -
            members.begin());
        // A name that isn't found gives an index equal to the number of members. Stopping here
        // keeps the change from indexing past the end.
        ASSERT_LT(member, members.size()) << name;
        change(graph, member);
        if (outcome.empty()) {
            EXPECT_EQ(WayToTheBoard(nrbf::Write(graph)), "") << name;
        } else {
            EXPECT_THAT(WayToTheBoard(nrbf::Write(graph)), testing::HasSubstr(outcome)) << name << " " << outcome;
        }
    }
}

TEST(LevelText, SurvivesTheBinaryFile) {
    // Compared character by character with what the printer gives, so it has to be in the
    // printer's own layout, including column spacing, blank lines and the order of the lines. Text
    // that parses to the same level but is laid out differently would fail.
    const std::string text = R"(level 32
revision 2
moves 20
difficulty Hard
colors 40 -1 -1 -1 0 0
bonus Moves 30
collect 12 Red Crystal
collect 1 Statuette

_    Rh2  |<   sA4
.g1  o    .i3^ k
*g2  c2   .w4  u

statuette 0,1 1x2 Top
portal 3,2 1,0
belt clockwise 1,0 to 3,0 to 3,1 1,1
)";
    const LevelData level = ParseLevelText(text);
    EXPECT_EQ(PrintLevelText(SimpleBinaryFormatter::Deserialize(SimpleBinaryFormatter::Serialize(level))), text);
}

TEST(LevelText, NamesTheLineThatIsWrong) {
    // Each of these is wrong after a valid start of the level: a row of three cells under one of
    // two, a number that is no integer or too large for an int, a second level line, an unknown
    // color or difficulty, or a line with a part left out.
    for (const char* line : {". . .", ". c", "moves many", "moves 3 4", "moves 1.5", "moves 99999999999", "level 7",
                             "collect 3 Gold", "collect Red", "difficulty Tough", "bonus 30", "colors 50 half",
                             "statuette 0,0 300x1 Top", "statuette 0,0 1x1", "belt 0,0 to 1,1", "portal 1,1"}) {
        try {
            ParseLevelText(std::string("level 1 # A comment\n. .\n") + line);
            ADD_FAILURE() << line;
        } catch (const LevelTextException& error) {
            EXPECT_EQ(error.line(), 3);
        }
    }
}

}  // namespace
}  // namespace calverin
