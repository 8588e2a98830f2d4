/*
 * Checks how tap restrictions weigh an investigation's progress against mission numbers, and how
 * records of a location become models. The fixture builds an investigation that stands at mission
 * 2 of 3, and the restriction tests wrap records in InteractiveActionRestriction, join them in a
 * union and pass that to AreRestrictionsMet. The last test needs no investigation: it edits one
 * shared action record and builds the location from it twice, once with success and once with a
 * refusal.
 */
#include <gtest/gtest.h>

#include "app/time/time_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/managers_fixture.h"
#include "story/chapter/chapter.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location.h"
#include "story/investigation/model/investigation_model.h"
#include "story/investigation/model/mission_action_model.h"
#include "story/investigation/model/mission_model.h"
#include "story/location/interactive/action_restrictions.h"
#include "story/location/interactive/interactive_models.h"
#include "story/location/interactive/interactive_object_factory.h"
#include "story/script/character/character.h"

namespace calverin {
namespace {

using enum MathRelation;

// Mission numbers as they stand in the fixture's investigation: 1 is complete, 2 is current, 3
// still waits for 2. No mission has the number 9.
constexpr int kDone = 1;
constexpr int kAvailable = 2;
constexpr int kAhead = 3;
constexpr int kUnknown = 9;

// The progress is the left operand of the relation: Progress(Greater, kDone) asks whether 2 > 1,
// and Progress(Less, kAhead) whether 2 < 3.
InteractiveActionRestrictionData Progress(MathRelation relation, int mission) {
    return {InteractiveActionRestrictionType::InvestigationProgress, mission, relation};
}

class TapRestrictions : public ManagersFixture {
protected:
    /// A chain of three missions, of which the first is done.
    Ref<IInvestigation> NewInvestigation() {
        Missions missions;
        for (std::uint16_t num = 1; num <= 3; ++num) {
            const Ref<IMissionAction> action =
                Make<MissionAction>(Get<ITimerFactory>(), MissionActionType::Simple, 0, "", "");
            // Mission num depends on num - 1, which forms the chain; mission 1 names 0, which is
            // no mission here. The cast matters because num - 1 is an int, and the vector's
            // element type is deduced from it.
            missions.push_back(Make<Mission>(num, "Title", std::vector{static_cast<std::uint16_t>(num - 1)},
                                             std::vector{action}, 1, std::vector<Ref<ISpeech>>{}));
        }
        const Ref<IChapter> chapter =
            Make<Chapter>(1, 1, "Chapter", std::vector<Ref<ICharacter>>{Make<Character>("Calverin", "Calverin")},
                          std::vector<Ref<ILocation>>{Make<Location>("Study", std::vector<std::string>{"Study"})},
                          Make<Comics>(1, 1, std::vector<Ref<IComicsPage>>{}));
        const Ref<IInvestigation> investigation = Make<Investigation>(Get<ITimeManager>(), chapter, missions, 3);
        investigation->setState(InvestigationState::InProgress);
        // This is the sole action of mission 1, so completing it completes the mission and moves
        // the progress on to mission 2, on which the expectations below rest.
        const Ref<IMissionAction> first = missions.front()->currentAction();
        first->Start();
        first->Complete();
        return investigation;
    }
};

TEST_F(TapRestrictions, TheyCompareTheInvestigationsProgressWithAMission) {
    using enum LogicOperator;
    // An empty list is met even under Or. The last two rows hold the same pair in a different
    // order: restrictions are read from first to last, so a met one settles Or before mission 9 is
    // looked up, whereas mission 9 in front fails the whole union although the next restriction
    // would be met.
    const struct {
        LogicOperator logic;
        std::vector<InteractiveActionRestrictionData> restrictions;
        bool expected;
    } cases[] = {
        {Or, {}, true},
        {And, {Progress(Greater, kDone), Progress(Equal, kAvailable), Progress(Less, kAhead)}, true},
        {Or, {Progress(Equal, kDone), Progress(Less, kAvailable), Progress(Greater, kAvailable)}, false},
        {And, {Progress(Equal | Greater, kDone), Progress(Equal | Greater, kAvailable)}, true},
        {Or, {Progress(Equal | Greater, kAhead), Progress(Equal | Less, kDone)}, false},
        {And, {Progress(Equal, kAhead), Progress(Equal, kAvailable)}, false},
        {Or, {Progress(Equal, kAvailable), Progress(Equal, kUnknown)}, true},
        {Or, {Progress(Equal, kUnknown), Progress(Equal, kAvailable)}, false},
    };
    const Ref<IInvestigation> investigation = NewInvestigation();
    for (const auto& [logic, records, expected] : cases) {
        std::vector<Ref<InteractiveActionRestriction>> restrictions;
        for (const InteractiveActionRestrictionData& record : records) {
            restrictions.push_back(Make<InteractiveActionRestriction>(record));
        }
        const auto all = Make<InteractiveActionRestrictionUnion>(logic, restrictions);
        EXPECT_EQ(AreRestrictionsMet(*all, investigation.get()), expected) << all->ToString();
    }
}

TEST_F(TapRestrictions, ALogicOtherThanAndOrOrFailsTheRestrictionsItJoins) {
    // None is refused when the union is made, but the value 3 passes the constructor and shows
    // itself when the union is evaluated.
    const LogicOperator unknown{3};
    EXPECT_THROW(
        Make<InteractiveActionRestrictionUnion>(LogicOperator::None, std::vector<Ref<InteractiveActionRestriction>>{}),
        InvalidEnumArgumentException);
    const auto none =
        Make<InteractiveActionRestrictionUnion>(unknown, std::vector<Ref<InteractiveActionRestriction>>{});
    const auto one = Make<InteractiveActionRestrictionUnion>(
        unknown, std::vector{Make<InteractiveActionRestriction>(Progress(Equal, kAvailable))});
    const Ref<IInvestigation> investigation = NewInvestigation();
    LogCapture log;

    // With nothing to join, the logic is not consulted, so this call logs nothing and the single
    // error below belongs to the union with one restriction.
    EXPECT_TRUE(AreRestrictionsMet(*none, investigation.get()));
    EXPECT_FALSE(AreRestrictionsMet(*one, investigation.get()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(
        log.errors[0].find("Current type of logic operation {3} for restriction " + one->ToString() + " not available"),
        std::string::npos)
        << log.errors[0];
}

TEST(InteractiveObjectModels, ANilObjectIsLeftOutButANilRestrictionFailsItsLocation) {
    InteractiveActionData action;
    action.value = [] {};
    // The action is captured by reference, so the restriction added to it further down takes part
    // in the second create().
    const auto create = [&action] {
        InteractiveObjectData desk{"Desk", {}};
        desk.actions.emplace().assign({std::nullopt, action});
        InteractiveLocationData study{"Study", {}};
        study.interactiveObjects.emplace().assign({std::nullopt, desk});
        return Make<InteractiveObjectFactory>()->CreateLocation(study);
    };

    // One empty entry stood before the desk and one before its action; both are dropped, and the
    // action that remains carries the name of the object that holds it.
    const Ref<InteractiveLocation> study = create();
    ASSERT_EQ(study->interactiveObjects().size(), 1u);
    ASSERT_EQ(study->interactiveObjects()[0]->actions().size(), 1u);
    EXPECT_EQ(study->interactiveObjects()[0]->actions()[0]->objectName(), "Desk");

    action.restrictionUnion.emplace().logicType = LogicOperator::And;
    // Makes a list of one empty entry. Unlike an empty object or action it is not skipped, since
    // that would lift a restriction unnoticed; the exception leaves CreateLocation and no location
    // is made.
    action.restrictionUnion->restrictions.emplace(1);
    EXPECT_THROW(create(), ArgumentException);
}

}  // namespace
}  // namespace calverin
