/*
 * Checks the rules of the investigation models with no UI or service around them: which steps an
 * action accepts, which missions are on offer, and how a saved state and its log are restored. The
 * fixture builds from the inside out, an action into a mission and missions into an investigation,
 * with defaults for whatever a test does not care about. Tests then either drive the actions
 * directly or pass saved data to Update, and compare what the model announces or lists. Dates are
 * counted back from the fixture's clock, so the exact comparisons rely on it standing still unless
 * a test skips time.
 */
#include <gtest/gtest.h>

#include "app/time/time_controller.h"
#include "economy/products/purchase_item.h"
#include "game_harness/managers_fixture.h"
#include "game_harness/test_texts.h"
#include "story/chapter/chapter.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location.h"
#include "story/investigation/model/investigation_model.h"
#include "story/investigation/model/mission_action_model.h"
#include "story/investigation/model/mission_model.h"
#include "story/investigation/speed_up/speed_up_product.h"
#include "story/script/character/character.h"
#include "story/script/dialog/speech.h"

namespace calverin {
namespace {

using Nums = std::vector<int>;
using Texts = std::vector<std::string>;
using EntryType = InvestigationLogEntryType;

class InvestigationModels : public ManagersFixture {
protected:
    // By default a simple action with no time to wait. The timer factory comes from the fixture,
    // so timers follow the clock that Skip moves.
    Ref<IMissionAction> NewAction(MissionActionType type = MissionActionType::Simple, int seconds = 0) {
        return Make<MissionAction>(Get<ITimerFactory>(), type, seconds, "", "");
    }
    // Ten minutes, the length that the expected numbers below are worked out from: started 100
    // seconds ago, it has 500 left.
    Ref<IMissionAction> NewTimedAction() { return NewAction(MissionActionType::WithTimer, 600); }

    // The mission gets exactly one action, a new simple one if none is passed. A dependency of 0
    // means that it waits for no other mission, so real missions are numbered from 1.
    Ref<IMission> NewMission(std::uint16_t num, std::uint16_t dependency = 0, Ref<IMissionAction> action = nullptr,
                             std::vector<Ref<ISpeech>> speeches = {}) {
        return Make<Mission>(num, "Title", std::vector{dependency}, std::vector{action ? action : NewAction()}, 1,
                             std::move(speeches));
    }

    // The chapter holds just enough to be built: one character, one location and comics without
    // pages. The limit bounds how many missions are newly offered at once. The constructor checks
    // the dependencies, so this call itself may throw.
    Ref<IInvestigation> NewInvestigation(Missions missions, std::uint8_t limit) {
        const Ref<IChapter> chapter =
            Make<Chapter>(1, 1, "Chapter", std::vector<Ref<ICharacter>>{Make<Character>("Calverin", "Calverin")},
                          std::vector<Ref<ILocation>>{Make<Location>("Study", Texts{"Study"})},
                          Make<Comics>(1, 1, std::vector<Ref<IComicsPage>>{}));
        return Make<Investigation>(Get<ITimeManager>(), chapter, std::move(missions), limit);
    }

    // Takes the action straight from its mission, whether or not that mission is on offer or the
    // investigation is in progress. It suits actions not yet started and without a timer: a second
    // Start throws, and so does Complete while a timer runs.
    static void Finish(const Ref<IInvestigation>& investigation, int missionNum) {
        const Ref<IMissionAction> action = investigation->GetMissionByNum(missionNum)->currentAction();
        action->Start();
        action->Complete();
    }

    // Keeps the order of the missions, so a comparison with its result checks the order as well as
    // which missions are there.
    static Nums NumsOf(const Missions& missions) {
        Nums nums;
        for (const Ref<IMission>& mission : missions) {
            nums.push_back(mission->num());
        }
        return nums;
    }

    // Reads the clock at each call. A negative number gives a date in the future.
    DateTime SecondsAgo(int seconds) { return Get<ITimeManager>().currentTime() - TimeSpan::FromSeconds(seconds); }

    TestTexts texts;
};

TEST_F(InvestigationModels, ATimedActionAnnouncesEachStepAndRefusesThoseOutOfTurn) {
    const Ref<IMissionAction> action = NewTimedAction();
    Texts changes;
    action->propertyChanged().Add(
        [&](IBindableModel&, const PropertyChangedEventArgs& change) { changes.emplace_back(change.propertyName); });
    // Empties the list as it returns it, so that each check sees only what was announced since the
    // one before.
    const auto take = [&] { return std::exchange(changes, {}); };

    EXPECT_THROW(action->StartTimer(), InvalidOperationException);
    action->Start();
    EXPECT_THROW(action->Start(), InvalidOperationException);
    EXPECT_THROW(action->StartTimeUpProceed(), InvalidOperationException);
    action->StartTimer();
    // Three refused calls lie among the two that worked, and the list has room for none of them: a
    // refused step must announce nothing.
    EXPECT_EQ(take(), (Texts{"isStarted", "timer"}));
    EXPECT_THROW(action->StartTimer(), InvalidOperationException);
    EXPECT_THROW(action->Complete(), InvalidOperationException);
    EXPECT_TRUE(action->isProductNeeded());

    // Ends the need for a product, but announces no property: the next list holds only the changes
    // of the two calls after it.
    action->SpeedUp();
    EXPECT_FALSE(action->isProductNeeded());
    action->StartTimeUpProceed();
    action->TimerCompleted();
    // The flag is told twice, as it goes on in StartTimeUpProceed and as it goes off in
    // TimerCompleted. It goes off after isTimerCompleted is told, so a listener is not told that
    // the time-up step is over before hearing that the timer is.
    EXPECT_EQ(take(), (Texts{"isTimeUpProceed", "isTimerCompleted", "isTimeUpProceed"}));

    action->Complete();
    // Completing also drops the timer and clears the speed-up, as the next two checks show, and
    // the action cannot be started again.
    EXPECT_EQ(take(), (Texts{"isStarted", "isCompleted", "timer"}));
    EXPECT_FALSE(action->timer());
    EXPECT_FALSE(action->isSpeedUp());
    EXPECT_THROW(action->Start(), InvalidOperationException);
}

TEST_F(InvestigationModels, TheClockDecidesWhetherARestoredTimerStillRuns) {
    // Of 600 seconds, 100 gone leave 500, and 601 gone leave 0 and a completed timer. A save that
    // already says TimerCompleted is believed although 500 seconds remain by the clock. A start
    // 3000 seconds ahead gives the full 600 and not 3600.
    const struct {
        MissionActionState saved;
        int startedSecondsAgo;
        bool isTimerCompleted;
        int secondsLeft;
    } cases[] = {
        {MissionActionState::Started, 100, false, 500},
        {MissionActionState::Started, 601, true, 0},
        {MissionActionState::TimerCompleted, 100, true, 500},
        // The clock has been put back since the start.
        {MissionActionState::Started, -3000, false, 600},
    };
    for (const auto& [saved, startedSecondsAgo, isTimerCompleted, secondsLeft] : cases) {
        const Ref<IMissionAction> action = NewTimedAction();
        action->Update(saved, SecondsAgo(startedSecondsAgo));
        EXPECT_EQ(action->isTimerCompleted(), isTimerCompleted);
        // A completed timer must stand still, or the third case would go on counting down its 500
        // seconds.
        EXPECT_EQ(action->timer()->isPaused(), isTimerCompleted);
        EXPECT_EQ(action->timer()->valueSeconds(), secondsLeft);
    }
    // Update refuses a running timer without its date, a completed action that brings a date, and
    // a date for an action that has no timer.
    EXPECT_THROW(NewTimedAction()->Update(MissionActionState::TimerStarted), ArgumentException);
    EXPECT_THROW(NewTimedAction()->Update(MissionActionState::Completed, SecondsAgo(1)), ArgumentException);
    EXPECT_THROW(NewAction()->Update(MissionActionState::Started, SecondsAgo(1)), ArgumentException);
}

TEST_F(InvestigationModels, MissionsBecomeAvailableByDependencyAndLimit) {
    const auto investigation =
        NewInvestigation({NewMission(1), NewMission(2, 1), NewMission(3, 1), NewMission(4), NewMission(5)}, 2);
    Nums announced;
    // Added before the state is set, since setting it to InProgress is what makes the first
    // announcement.
    investigation->UpdatedAvailableMissions.Add(
        [&](IInvestigation&, const Missions& missions) { announced = NumsOf(missions); });
    investigation->setState(InvestigationState::InProgress);
    // Missions 1, 4 and 5 wait for nothing, but the limit of 2 leaves 5 out.
    EXPECT_EQ(announced, (Nums{1, 4}));

    Finish(investigation, 1);
    // Only the newly offered missions are announced. Mission 4 is not told again, though the full
    // list below still has it.
    EXPECT_EQ(announced, (Nums{2, 3}));
    // Three are on offer despite the limit of 2: the limit now goes to 2 and 3, and mission 4
    // stays because it was offered before. Mission 5 still waits.
    EXPECT_EQ(NumsOf(investigation->GetAvailableMissions()), (Nums{4, 2, 3}));

    // It lies beyond the limit now, and must leave all the same.
    Finish(investigation, 4);
    EXPECT_EQ(NumsOf(investigation->GetAvailableMissions()), (Nums{2, 3}));

    EXPECT_THROW(NewInvestigation({NewMission(1, 9)}, 1), ArgumentException);
}

// A mission that waits for one the chapter lacks, or for one that waits for it, could never be offered: the
// investigation is refused as it is made, before the player has done the missions before it and is left with none.
TEST_F(InvestigationModels, AMissionThatCouldNeverBeOfferedIsRefusedAtOnce) {
    // Each pair is a mission and the one it waits for, 0 for none. A null refusal marks the case
    // that must be accepted.
    const struct {
        const char* what;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> missions;
        const char* refusal;
    } cases[] = {
        {"a mission the chapter lacks", {{1, 0}, {2, 1}, {3, 9}}, "Could not find dependecy with num: 9"},
        {"itself", {{1, 0}, {2, 2}}, "Mission 2 waits for a mission that waits for it"},
        {"a circle", {{1, 3}, {2, 1}, {3, 2}}, "Mission 1 waits for a mission that waits for it"},
        {"one behind a circle", {{1, 0}, {2, 3}, {3, 2}, {4, 3}}, "Mission 2 waits for a mission that waits for it"},
        {"a chain out of order", {{3, 2}, {2, 1}, {1, 0}}, nullptr},
    };
    // The mission named is the first in the list that belongs to the circle itself. In the case
    // with four missions, 2 and 3 wait for each other and 4 waits for 3, and the message names 2.
    // The last case shows that a mission may be listed before the one it waits for.
    for (const auto& [what, nums, refusal] : cases) {
        Missions missions;
        for (const auto& [num, dependency] : nums) {
            missions.push_back(NewMission(num, dependency));
        }
        try {
            NewInvestigation(missions, 1);
            // Reached only when nothing was thrown, which is right just for the case without a
            // refusal.
            EXPECT_FALSE(refusal) << what;
        } catch (const ArgumentException& exception) {
            // A refusal that was not expected is searched for a text that it does not hold, so the
            // case fails and prints the message it got.
            EXPECT_NE(exception.message().find(refusal ? refusal : "no refusal"), std::string::npos)
                << what << ": " << exception.message();
        }
    }
}

TEST_F(InvestigationModels, ProgressLeavesOutTheWayToTheNextChapter) {
    const auto investigation = NewInvestigation({NewMission(1), NewMission(2), NewMission(3)}, 3);
    investigation->AddMission(NewMission(4, 0, NewAction(MissionActionType::NextChapter)));
    // Out of the three ordinary missions, one done is 33 percent and two are 66, cut down and not
    // rounded to 67. Were the fourth counted, the steps would be 25, 50 and 75.
    for (const auto& [num, percent] : {std::pair{1, 33}, {2, 66}, {3, 100}}) {
        Finish(investigation, num);
        EXPECT_EQ(investigation->progressPct(), percent);
    }
    EXPECT_EQ(investigation->lastMission()->num(), 3);
}

TEST_F(InvestigationModels, SpeechesTakeTurns) {
    const Ref<ISpeech> first = Make<Speech>(Texts{"first"});
    const Ref<ISpeech> second = Make<Speech>(Texts{"second"});
    const auto investigation =
        NewInvestigation({NewMission(1, 0, nullptr, {first}), NewMission(2, 0, nullptr, {second})}, 2);
    // No speech is given until the investigation is in progress, even though both missions have
    // one.
    EXPECT_FALSE(investigation->GetSpeech());
    investigation->setState(InvestigationState::InProgress);
    // The third call comes round to the first speech again. The limit of 2 keeps both missions on
    // offer, so both speeches take part.
    for (const Ref<ISpeech>& expected : {first, second, first}) {
        EXPECT_EQ(investigation->GetSpeech(), expected);
    }
}

TEST_F(InvestigationModels, ARestoreMakesUpTheLogEntriesThatTheSaveLacks) {
    const auto investigation =
        NewInvestigation({NewMission(1, 0, NewTimedAction()), NewMission(2, 0, NewTimedAction())}, 2);
    // Five entries are saved and eight expected. The restore adds the start of mission 1's timer,
    // the end of mission 2's and the end of mission 1's.
    CurrentInvestigationData data;
    data.currentState = InvestigationState::InProgress;
    data.completedMissions = {2};
    data.activeMissions = {{1, 0, SecondsAgo(1000), SecondsAgo(1000), false}};
    data.logDataList = {{1, EntryType::InvestigationStarted, 0, 0, SecondsAgo(2000)},
                        {2, EntryType::ActionStarted, 1, 0, SecondsAgo(1000)},
                        {3, EntryType::ActionStarted, 2, 0, SecondsAgo(900)},
                        {4, EntryType::TimerStarted, 2, 0, SecondsAgo(900)},
                        {5, EntryType::ActionCompleted, 2, 0, SecondsAgo(800)}};
    investigation->Update(data);

    Texts entries;
    for (const InvestigationLogEntryData& entry : investigation->logEntries()) {
        entries.push_back(Concat(entry.mission, " ", entry.logEntryType));
    }
    // Mission 2's timer would have run out 300 seconds ago, 900 less 600, yet the mission was
    // completed 800 seconds ago. Its made-up end therefore goes before the completion and not by
    // its own reckoning.
    EXPECT_EQ(entries, (Texts{"0 InvestigationStarted", "1 ActionStarted", "1 TimerStarted", "2 ActionStarted",
                              "2 TimerStarted", "2 ActionTimerUp", "2 ActionCompleted", "1 ActionTimerUp"}));
    // Mission 1's timer started 1000 seconds ago and lasts 600, so its end is dated 400 seconds
    // ago, which puts it last.
    EXPECT_EQ(investigation->logEntries().back().entryDate, SecondsAgo(400));
    EXPECT_EQ(NumsOf(investigation->GetAvailableMissions()), Nums{1});
}

// Saved steps replay in the order in which the game service stored them, whatever the device's clock said when it
// did; what the log makes up for them keeps within its own action. Dates are seconds ago, negative for a clock that ran
// fast. Mission 1 has a timer of ten minutes, 2 and 3 are simple.
TEST_F(InvestigationModels, ARestoreReplaysTheStepsInTheOrderTakenWhereverTheClockStood) {
    struct Case {
        const char* what;
        Nums completed;
        // Adds mission 1 as active, with a timer that started 1000 seconds ago and so ran out 400
        // seconds ago.
        bool timerRunsOn;
        // The entry's id, its type, its mission and how many seconds ago it was dated. The ids
        // rise in the order in which the steps were taken.
        std::vector<std::tuple<int, EntryType, std::uint16_t, int>> saved;
        Texts order;
    };
    // In the first case mission 3's steps are dated 14400 seconds ago, before the investigation
    // itself began at 7200. Sorted by date they would come first; their ids 4 and 5 keep them
    // last. In the third, the made-up timer end falls 400 seconds ago, between the timer's start
    // at 1000 and the completion at 300, and stays ahead of mission 2's steps.
    const Case cases[] = {
        {"a simple step after the clock was put back",
         {2, 3},
         false,
         {{1, EntryType::InvestigationStarted, 0, 7200},
          {2, EntryType::ActionStarted, 2, 3600},
          {3, EntryType::ActionCompleted, 2, 3600},
          {4, EntryType::ActionStarted, 3, 14400},
          {5, EntryType::ActionCompleted, 3, 14400}},
         {"0 InvestigationStarted", "2 ActionStarted", "2 ActionCompleted", "3 ActionStarted", "3 ActionCompleted"}},
        {"a simple step after the clock, which ran fast, was put right",
         {2, 3},
         false,
         {{1, EntryType::InvestigationStarted, 0, 100},
          {2, EntryType::ActionStarted, 2, -86400},
          {3, EntryType::ActionCompleted, 2, -86400},
          {4, EntryType::ActionStarted, 3, 50},
          {5, EntryType::ActionCompleted, 3, 50}},
         {"0 InvestigationStarted", "2 ActionStarted", "2 ActionCompleted", "3 ActionStarted", "3 ActionCompleted"}},
        {"a timer that ran out, its task done, then the clock put back and another step",
         {1, 2},
         false,
         {{1, EntryType::InvestigationStarted, 0, 2000},
          {2, EntryType::ActionStarted, 1, 1000},
          {3, EntryType::TimerStarted, 1, 1000},
          {4, EntryType::ActionCompleted, 1, 300},
          {5, EntryType::ActionStarted, 2, 9000},
          {6, EntryType::ActionCompleted, 2, 9000}},
         {"0 InvestigationStarted", "1 ActionStarted", "1 TimerStarted", "1 ActionTimerUp", "1 ActionCompleted",
          "2 ActionStarted", "2 ActionCompleted"}},
        {"a timer that ran out after a step taken with the clock put back",
         {2},
         true,
         {{1, EntryType::InvestigationStarted, 0, 2000},
          {2, EntryType::ActionStarted, 1, 1000},
          {3, EntryType::TimerStarted, 1, 1000},
          {4, EntryType::ActionStarted, 2, 9000},
          {5, EntryType::ActionCompleted, 2, 9000}},
         {"0 InvestigationStarted", "1 ActionStarted", "1 TimerStarted", "2 ActionStarted", "2 ActionCompleted",
          "1 ActionTimerUp"}},
        {"a completion that the save lacks, of a step begun with the clock put back",
         {2},
         false,
         {{1, EntryType::InvestigationStarted, 0, 2000}, {2, EntryType::ActionStarted, 2, 9000}},
         {"0 InvestigationStarted", "2 ActionStarted", "2 ActionCompleted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that no log or state carries over. Mission 1 adds nothing to
        // the log in the cases where it is neither saved as completed nor as active.
        const auto investigation =
            NewInvestigation({NewMission(1, 0, NewTimedAction()), NewMission(2), NewMission(3)}, 3);
        CurrentInvestigationData data;
        data.currentState = InvestigationState::InProgress;
        data.completedMissions = c.completed;
        if (c.timerRunsOn) {
            data.activeMissions = {{1, 0, SecondsAgo(1000), SecondsAgo(1000), false}};
        }
        for (const auto& [id, type, mission, secondsAgo] : c.saved) {
            data.logDataList.push_back({id, type, mission, 0, SecondsAgo(secondsAgo)});
        }
        investigation->Update(data);

        Texts order;
        for (const InvestigationLogEntryData& entry : investigation->logEntries()) {
            order.push_back(Concat(entry.mission, " ", entry.logEntryType));
        }
        EXPECT_EQ(order, c.order);
    }
}

// The order is no strict weak order: here the new entry comes before mission 2's by date and after its own action's
// steps by type, which come after mission 2's. It must still follow its own action, or a restore would replay the
// timer's end before its start.
TEST_F(InvestigationModels, AStepMadeInMemoryFollowsTheStepsOfItsActionWhenTheClockHasGoneBack) {
    const auto investigation = NewInvestigation({NewMission(1, 0, NewTimedAction()), NewMission(2)}, 2);
    CurrentInvestigationData data;
    data.currentState = InvestigationState::InProgress;
    data.activeMissions = {{1, 0, SecondsAgo(100), SecondsAgo(100), false}, {2, 0, SecondsAgo(200), {}, false}};
    // Listed out of order on purpose of the check: the ids 4, 1, 3, 2 must come out as 1, 2, 3, 4.
    // Mission 1's timer has 500 seconds left, so the restore adds no end for it, and the one
    // expected below is the entry added by hand.
    data.logDataList = {{4, EntryType::TimerStarted, 1, 0, SecondsAgo(100)},
                        {1, EntryType::InvestigationStarted, 0, 0, SecondsAgo(300)},
                        {3, EntryType::ActionStarted, 1, 0, SecondsAgo(100)},
                        {2, EntryType::ActionStarted, 2, 0, SecondsAgo(200)}};
    investigation->Update(data);
    // Dated 250 seconds ago, before both missions' starts at 200 and 100, and with the id 0 in
    // place of a stored one. It must still land behind mission 1's TimerStarted.
    investigation->AddLogEntry({0, EntryType::ActionTimerUp, 1, 0, SecondsAgo(250)});
    // A stored entry added after the one made in memory. Its id 5 is the highest, and it goes to
    // the end although its date lies before mission 2's start.
    investigation->AddLogEntry({5, EntryType::ActionCompleted, 2, 0, SecondsAgo(240)});

    Texts entries;
    for (const InvestigationLogEntryData& entry : investigation->logEntries()) {
        entries.push_back(Concat(entry.mission, " ", entry.logEntryType));
    }
    EXPECT_EQ(entries, (Texts{"0 InvestigationStarted", "2 ActionStarted", "1 ActionStarted", "1 TimerStarted",
                              "1 ActionTimerUp", "2 ActionCompleted"}));
}

TEST_F(InvestigationModels, ASpeedUpGetsCheaperDownToItsFloor) {
    const Ref<IMissionAction> action = NewTimedAction();
    const Ref<IMission> mission = NewMission(12, 0, action);
    const Ref<IPurchaseItem> item = Make<PurchaseItem>(
        PurchaseItemData{"speed_up", PurchaseItemType::SpeedUpAction, {60, 1, CurrencyData::coins(), ""}});
    const Ref<IProduct> product = Make<SpeedUpActionTimerProduct>(item, action);
    action->SetProduct(product);
    // The mission's number and the place of the action within it, counted from 0.
    EXPECT_EQ(action->targetUid(), "12_0");

    action->Start();
    action->StartTimer();
    // Skip takes milliseconds. Half of the 600 seconds have gone, so the price is half of 60.
    Skip(300'000);
    EXPECT_EQ(item->price()->value(), 30u);
    Skip(270'000);
    // With 570 seconds gone, 30 are left, whose share of the price would be 3; the price stops at
    // 10.
    EXPECT_EQ(item->price()->value(), 10u);

    // Disposing of the product also takes it off the action, which must not go on offering it.
    product->Dispose();
    EXPECT_FALSE(action->speedUpProduct());
}

}  // namespace
}  // namespace calverin
