/*
 * Writes small levels as text, parses them and checks the faults found: none for a playable level,
 * and exactly the one named beside it for a refused level.
 */
#include "match3/level/level_check.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "match3/level/file/level_text.h"

namespace calverin {
namespace {

/// The lines of the level are separated by "/".
std::vector<std::string> FaultsOfLevel(std::string_view lines) {
    // The header is supplied here, so a case gives just its own settings and board; a slash can't
    // stand for anything else in it.
    return FindLevelFaults(ParseLevelText("level 1\nmoves 9\n" + ReplaceAll(lines, "/", "\n")));
}

TEST(LevelCheck, PassesALevelWithEveryKindOfElement) {
    EXPECT_THAT(FaultsOfLevel("colors 40 -1 -1 -1 0 0 / collect 9 Blue Crystal / collect 1 Statuette /"
                              "k .g1 Rh1 sB4 / . .g2 .i1 u / c1 r1 @< .w2 / statuette 1,0 1x2 Top / portal 3,2 2,0"),
                testing::IsEmpty());
}

TEST(LevelCheck, RefusesWhatWouldTrapAPlayer) {
    // ElementsAre wants exactly one fault, so a case has to break one rule and keep the others.
    // The four shares of 20, for example, add up to 80, not 100.
    const std::pair<const char*, const char*> cases[] = {
        {"collect 1 Crate / c3 .", "cannot be built"},
        {"collect 2 Crate / c1 .", "the board has 1"},
        {"collect 1 Ice / .i1 .", "do not count Ice"},
        {"colors 0 -1 -1 -1 0 0 / collect 2 Green Crystal / G .", "never be 2 Green"},
        {"colors 20 20 20 20 0 0 / collect 2 Red Crystal / . .", "reach exactly 100"},
        {"collect 5 Red Crystal / collect 2 Red Crystal / . .", "both goals"},
        {"collect 1 Key / k . / _ .", "stands on its exit"},
        {"collect 1 Statuette / .g1 . / statuette 0,0 2x1 Left", "not wholly under glass"},
        {"collect 1 Crate / c1h1 .", "covers no crystal"},
        {"collect 5 Red Crystal / R / R / R", "ready-made match"},
    };
    for (const auto& [lines, fault] : cases) {
        EXPECT_THAT(FaultsOfLevel(lines), testing::ElementsAre(testing::HasSubstr(fault))) << lines;
    }

    LevelData halfAPortal = ParseLevelText("level 1\nmoves 9\ncollect 5 Red Crystal\n. .\nportal 0,0 1,0");
    // A portal line yields both ends as elements, so half a portal is made by removing the last
    // one; the end at 0,0 remains.
    halfAPortal.elements.pop_back();
    EXPECT_THAT(FindLevelFaults(halfAPortal), testing::ElementsAre("the Portal at 0,0 has no other end"));
}

TEST(LevelCheck, RefusesAPlateThatNoBeltLays) {
    const std::string belt = "collect 2 Red Crystal / . . . / . . . / belt 0,0 to 1,0 to 1,1 to 0,1";
    EXPECT_THAT(FaultsOfLevel(belt), testing::IsEmpty());
    // The belt covers columns 0 and 1. A plate at 2,0 is off it, while the one at 1,0 below
    // doubles a plate that the belt lays itself.
    EXPECT_THAT(FaultsOfLevel(ReplaceAll(belt, ". . . / . . .", ". . .p / . . .")),
                testing::ElementsAre("the ConveyorPlate at 2,0 lies on no belt, so nothing would ever move it"));
    EXPECT_THAT(FaultsOfLevel(ReplaceAll(belt, ". . . / . . .", ". .p . / . . .")),
                testing::ElementsAre("the ConveyorPlate at 1,0 lies where its belt lays one already"));
}

}  // namespace
}  // namespace calverin
