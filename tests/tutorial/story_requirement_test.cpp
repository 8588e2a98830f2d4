// Where a tutorial's requirement on the story holds, on the real models of a chapter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/managers_fixture.h"
#include "story/chapter/chapter.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location.h"
#include "story/investigation/model/investigation_model.h"
#include "story/investigation/model/mission_action_model.h"
#include "story/investigation/model/mission_model.h"
#include "story/script/character/character.h"
#include "tutorial/steps/requirement_checker.h"

namespace calverin {
namespace {

using enum MathRelation;
using Progress = TutorialRequiredInvestigationProgress;
using testing::ElementsAre;
using testing::HasSubstr;

/// Season 1, chapter 1: mission 1 of one action, and mission 2 of two, which waits for it.
class StoryRequirement : public ManagersFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, so actions finished in one test leave
    // the next one's investigation at its beginning.
    StoryRequirement() {
        const Ref<IChapter> chapter =
            Make<Chapter>(1, 1, "Chapter", std::vector<Ref<ICharacter>>{Make<Character>("Calverin", "Calverin")},
                          std::vector<Ref<ILocation>>{Make<Location>("Study", std::vector<std::string>{"Study"})},
                          Make<Comics>(1, 1, std::vector<Ref<IComicsPage>>{}));
        investigation = Make<Investigation>(Get<ITimeManager>(), chapter,
                                            Missions{NewMission(1, 0, 1), NewMission(2, 1, 2)}, std::uint8_t{3});
    }

    Ref<IMission> NewMission(std::uint16_t num, std::uint16_t dependency, int actions) {
        std::vector<Ref<IMissionAction>> list;
        for (int i = 0; i < actions; ++i) {
            list.push_back(Make<MissionAction>(Get<ITimerFactory>(), MissionActionType::Simple, 0, "", ""));
        }
        // The braces make a list with one element, the dependency itself. Mission 1 therefore
        // carries the number 0, which no mission here has, rather than an empty list.
        return Make<Mission>(num, "Title", std::vector{dependency}, std::move(list), 1, std::vector<Ref<ISpeech>>{});
    }

    // Finishes whichever action is current, so a second call for the same mission would finish its
    // next action. The action is held in a local so that Start and Complete reach the same one.
    void FinishActionOf(int missionNum) {
        const Ref<IMissionAction> action = investigation->GetMissionByNum(missionNum)->currentAction();
        action->Start();
        action->Complete();
    }

    // A wrong case does not stop the loop; the stage and the requirement in the message tell which
    // one failed.
    void ExpectHolding(const std::vector<std::pair<Progress, bool>>& cases, std::string_view when) {
        for (const auto& [required, holds] : cases) {
            EXPECT_EQ(IsStoryAt(investigation.get(), required), holds) << when << ": " << required.ToString();
        }
    }

    TestTexts texts;
    Ref<IInvestigation> investigation;
};

// A requirement reads season, chapter, mission, action index, relation, and mission 0 stands for
// the chapter itself. The relation says where the story is as seen from that place: Less means the
// story has not reached it. The season outweighs the chapter, so chapter 1 of season 1 is before
// {2, 0} although 1 is greater than 0.
TEST_F(StoryRequirement, TheChapterItselfIsBeforeAtOrPastItsStart) {
    investigation->setState(InvestigationState::Starting);
    ExpectHolding({{{1, 1, 0, 0, Equal}, true},
                   {{1, 1, 0, 0, Greater}, false},
                   {{1, 2, 0, 0, Less}, true},
                   {{2, 0, 0, 0, Less}, true},
                   {{1, 1, 0, 0, Less}, false},
                   {{1, 0, 0, 0, Less}, false},
                   {{1, 2, 0, 0, Equal}, false}},
                  "starting");
    // The same place turns from Equal to Greater once the state leaves Starting, with no action
    // finished yet.
    investigation->setState(InvestigationState::InProgress);
    ExpectHolding({{{1, 1, 0, 0, Greater}, true}, {{1, 1, 0, 0, Equal}, false}}, "in progress");
    // With no investigation at all the answer is false, not a crash.
    EXPECT_FALSE(IsStoryAt(nullptr, {1, 1, 0, 0, Equal}));
}

// Action indices count from 0. Mission 2 still waits for mission 1 at first, so its action 0 is
// ahead of the story (Less) and not yet Equal.
TEST_F(StoryRequirement, AMissionIsBeforeAtOrPastOneOfItsActions) {
    investigation->setState(InvestigationState::InProgress);
    ExpectHolding({{{1, 1, 1, 0, Equal}, true},
                   {{1, 1, 1, 0, Greater}, false},
                   {{1, 1, 1, 0, Less}, false},
                   {{1, 1, 2, 0, Less}, true},
                   {{1, 1, 2, 0, Equal}, false},
                   {{1, 2, 1, 0, Equal}, false}},
                  "at the start");

    // Finishing the one action of mission 1 puts the story past it and opens mission 2 at action
    // 0, with action 1 still ahead.
    FinishActionOf(1);
    ExpectHolding({{{1, 1, 1, 0, Greater}, true},
                   {{1, 1, 1, 0, Less}, false},
                   {{1, 1, 2, 0, Equal}, true},
                   {{1, 1, 2, 1, Less}, true}},
                  "with mission 1 done");

    FinishActionOf(2);
    ExpectHolding({{{1, 1, 2, 0, Greater}, true}, {{1, 1, 2, 1, Equal}, true}, {{1, 1, 2, 1, Less}, false}},
                  "at the second action of mission 2");
}

// Mission 9 does not exist, and index 2 is one beyond mission 2's actions 0 and 1. The third
// requirement names the current action, where Equal alone would hold, so it is the combined
// relation that makes it false.
TEST_F(StoryRequirement, AMissingMissionOrActionOrAMixedRelationIsLoggedAndDoesNotHold) {
    investigation->setState(InvestigationState::InProgress);
    EXPECT_FALSE(IsStoryAt(investigation.get(), {1, 1, 9, 0, Equal}));
    EXPECT_FALSE(IsStoryAt(investigation.get(), {1, 1, 2, 2, Equal}));
    EXPECT_FALSE(IsStoryAt(investigation.get(), {1, 1, 1, 0, Equal | Less}));
    // ElementsAre wants exactly these three errors in the order of the calls, so a check that
    // logged twice or stayed silent would fail here.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Invalid mission num in requirement"),
                                        HasSubstr("Invalid action index in requirement"),
                                        HasSubstr("Invalid relation in requirement")));
}

}  // namespace
}  // namespace calverin
