// A restart replays the steps done twice: the chapter load, to learn where the story stands, and the restore of the
// scene, to learn how that place looks. What the first replay finds wrong waits for the second to tell it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/tasks/task.h"
#include "playtest/driver/scripting.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/script/replay/scene_save_controller.h"

namespace calverin {
namespace {

constexpr std::string_view kSlip = "a slip in a step done";

/// The study, and a first task whose step goes wrong in part; the player has done it, and the game is closed.
void PlayTheFirstTask(playtest::Session& session) {
    playtest::RunScript(session, R"(
Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {missions = {
    'f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)',
    'f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1)',
}, more = [[
function ApplyMission1Action0()
    Parallel(function() error("a slip in a step done") end)
    ActionCompleted()
end
]]}))
PreparePlayer {stars = 5}
Launch()
SettleInStudy()
DoMission()
SettleInStudy()
Kill()
)",
                        "first_task.lua");
}

TEST(RestartReplay, ALoadInterruptedRightAfterTheRestoreHasReplayedTellsTheFaultsOfTheStepsOnce) {
    playtest::Session session({});
    session.AllowError(std::string(kSlip), true);
    PlayTheFirstTask(session);
    const std::size_t restart = session.log().size();
    const auto slips = [&] {
        return std::count_if(session.log().begin() + static_cast<std::ptrdiff_t>(restart), session.log().end(),
                             [](const auto& line) { return line.find(kSlip) != line.npos; });
    };
    const auto load = [] {
        for (const Ref<ITask>& task : Task::Running()) {
            if (task->typeName() == "LoadChapterTask") {
                return task;
            }
        }
        return Ref<ITask>();
    };

    playtest::RunScript(session, "Start()", "restart.lua");
    for (int frame = 0; frame < 600 && slips() == 0; ++frame) {
        session.Step();
    }
    ASSERT_EQ(slips(), 1) << "the restore's replay tells the fault";
    const Ref<ITask> running = load();
    ASSERT_TRUE(running) << "the load waits for the restore to put the scene in order";
    // The start then fails, as any load that stops short does.
    session.AllowError("Load chapter s01c00 at startup failed", true);
    running->Interrupt();
    session.Step(60);
    EXPECT_EQ(slips(), 1) << "the fault, told again by the interrupted load";
}

// The chapter load replays only a story in progress, so the restore's early end for any other is met here alone.
TEST(RestartReplay, TheRestoreOfAStoryNotInProgressEndsWithoutReplaying) {
    playtest::Session session({});
    session.AllowError(std::string(kSlip), true);
    PlayTheFirstTask(session);
    playtest::RunScript(session, "Launch() SettleInStudy()", "restart.lua");
    const Ref<IInvestigation> investigation = session.Shared<IInvestigationController>().investigation();
    ASSERT_TRUE(investigation);
    for (const InvestigationState state : {InvestigationState::Starting, InvestigationState::NotStarted}) {
        investigation->setState(state);
        const std::string what = EnumName(state);
        bool hasReplayed = false;
        const Ref<ITask> restore = session.Shared<ISceneSaveController>().CreateRestoreSceneByScript(
            investigation, CollectFaults::AlreadyLogged, [&hasReplayed] { hasReplayed = true; });
        std::optional<bool> hasSucceeded;
        restore->Execute([&hasSucceeded](const TaskResult& result) { hasSucceeded = !result.error(); });
        session.Step(2);
        EXPECT_EQ(hasSucceeded, true) << what;
        EXPECT_FALSE(hasReplayed) << "the restore of a story " << what << " tells of a replay";
    }
    investigation->setState(InvestigationState::InProgress);
}

}  // namespace
}  // namespace calverin
