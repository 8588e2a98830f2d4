#include "match3/level/file/level_file.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/test_files.h"
#include "match3/level/file/level_schema.h"
#include "match3/level/file/level_text.h"

namespace calverin {
namespace {

using testing::ElementsAre;

/// Written by another implementation of the format, with forward and shared references.
std::string ForeignLevelFile() {
    return ReadFile(SourcePath("tests/fuzz/level_file/Level_0_7.data"));
}

std::string WithLengthPrefix(std::string_view name) {
    return static_cast<char>(name.size()) + std::string(name);
}

TEST(LevelFile, ReadsAForeignFileWithTrailingZeros) {
    const LevelData level = SimpleBinaryFormatter::Deserialize(ForeignLevelFile() + std::string(100, '\0'));

    EXPECT_THAT((std::array{level.level, level.revision, level.fieldWidth, level.fieldHeight, level.movesCount}),
                ElementsAre(7, 3, 5, 5, 20));
    EXPECT_EQ(level.difficulty, LevelDifficulty::Normal);
    EXPECT_THAT(level.colorProbabilitySet.value(), ElementsAre(25, 25, 25, 25, 0, 0));
    EXPECT_FALSE(level.accumulativeBonus);
    ASSERT_EQ(level.elements.size(), 25u);
    for (const ElementData& element : level.elements) {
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
    level.accumulativeBonus = {AccumulativeBonusType::Dynamite, -40};
    level.elements.push_back(
        {ElementType::Statuette, {1, 2}, {SizeComponent{2, 200}, StatuetteHeadComponent{Direction2D::Left}}});
    level.elements.push_back(
        {ElementType::Conveyor, {0, 0}, {ConveyorComponent{true}, PositionsComponent{{{1, 0}, {1, 1}}}}});
    const std::string bytes = SimpleBinaryFormatter::Serialize(level);
    const std::string older =
        ReplaceAll(bytes, WithLengthPrefix("Tolvo.Calverin.Support.Enum.Direction2D"),
                   WithLengthPrefix("Tolvo.Calverin.Game.Controller.Gameplay.Support.Direction2D"));
    ASSERT_NE(older, bytes);

    const LevelData read = SimpleBinaryFormatter::Deserialize(older);
    EXPECT_EQ(read.accumulativeBonus->activationCost, -40);
    EXPECT_EQ(FindRecord<SizeComponent>(read.elements[25].components)->height, 200);
    EXPECT_EQ(SimpleBinaryFormatter::Serialize(read), bytes);
}

TEST(LevelFile, MatchesMembersByNameAndLeavesTheMissingAtZero) {
    using nrbf::Primitive;
    using nrbf::Scalar;
    const nrbf::Type number{.kind = nrbf::Type::Kind::Primitive, .primitive = Primitive::Int32};
    nrbf::Graph graph;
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

    graph.classes[0].members[2].type.primitive = Primitive::Int64;
    graph.nodes[0].values[2] = Scalar{Primitive::Int64, 7};
    EXPECT_THROW(SimpleBinaryFormatter::Deserialize(nrbf::Write(graph)), FormatException);
}

TEST(LevelFile, RefusesForeignClassesAndDamage) {
    const std::string good = ForeignLevelFile();
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), good + "x",
          ReplaceAll(good, "HealthComponent", "WealthComponent"), ReplaceAll(good, "CalverinMain", "SomebodyElse")}) {
        EXPECT_THROW(SimpleBinaryFormatter::Deserialize(bad), FormatException);
    }
}

TEST(LevelText, SurvivesTheBinaryFile) {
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
    for (const char* line :
         {". . .", ". c", "moves many", "moves 3 4", "collect 3 Gold", "belt 0,0 to 1,1", "portal 1,1"}) {
        try {
            ParseLevelText(std::string("# A comment\n. .\n") + line);
            ADD_FAILURE() << line;
        } catch (const LevelTextException& error) {
            EXPECT_EQ(error.line(), 3);
        }
    }
}

}  // namespace
}  // namespace calverin
