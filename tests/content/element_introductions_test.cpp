// The check that holds each kind of element back until the level whose tutorial explains it, over small trees of
// levels: the tutorials are the game's own, glass on level 5 and rockets on level 2 among them.
#include "content/content_fixture.h"
#include "content/inspect/check.h"

namespace calverin::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ElementIntroductions : public ContentFixture {
protected:
    /// The problems of levels that are each a row of three cells, written with the marks given.
    std::vector<std::string> Check(const std::vector<std::pair<int, std::string>>& levels) {
        std::filesystem::remove_all(sources() / "levels");
        for (const auto& [number, row] : levels) {
            Write(Concat("levels/", number, ".level"),
                  Concat("level ", number, "\nmoves 10\ncolors 25 25 25 25 0 0\ncollect 9 Red Crystal\n\n", row,
                         "\n. . .\n. . .\n"));
        }
        Build();
        Problems problems;
        CheckContent(catalogue, pack(), {"levels"}, problems);
        return problems.Describe();
    }
};

TEST_F(ElementIntroductions, AKindComesNoEarlierThanItsTutorialAndAStrengthOnlyAfterItsTutorialShowedIt) {
    EXPECT_THAT(Check({{4, ".g1 . ."}, {5, ".g1 . ."}}),
                ElementsAre("levels/4.level: level 4 brings glass before level 5, whose tutorial explains it"));
    EXPECT_THAT(Check({{1, "- . ."}}),
                ElementsAre("levels/1.level: level 1 brings a rocket before level 2, whose tutorial explains it"));
    EXPECT_THAT(Check({{5, ".g1 . ."}, {6, ".g2 . ."}, {7, ".g2 .g2 ."}}),
                ElementsAre("levels/6.level: glass of strength 2 comes first on level 6, but level 5, whose tutorial "
                            "explains it, shows none"));
}

TEST_F(ElementIntroductions, WhatTheTutorialsLevelShowsMayComeLater) {
    EXPECT_THAT(Check({{5, ".g1 .g2 ."}, {6, ".g2 . ."}, {11, ".h1 . ."}, {12, ".h1 . -"}}), IsEmpty());
}

}  // namespace
}  // namespace calverin::content
