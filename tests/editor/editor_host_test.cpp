/*
 * Plays whole levels in a headless EditorHost and checks the outcome, the wiring of its container
 * and the files it leaves behind. A test writes a level into a temporary folder, sets a host up on
 * it with Play, and then advances the engine frame by frame while a bot feeds mouse input. The
 * board is read through the shared Contexts rather than from the host, so one host is disposed
 * before the next is set up. A run repeats only if seed, moves and frame counts are the same,
 * which is why the tests fix all three when they compare boards.
 */
#include "editor/host/editor_host.h"

#include <gtest/gtest.h>

#include "economy/inventory/player_inventory.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "editor/match3_gameplay_factory.h"
#include "editor/match3_player.h"
#include "editor/match3_views.h"
#include "editor/refusals.h"
#include "game/level/game_controller_impl.h"
#include "game/level/game_task_factory.h"
#include "game_harness/board_bot.h"
#include "game_harness/test_board.h"
#include "harness/test_files.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay.h"
#include "match3/model/contexts.h"
#include "match3/model/level/game_params.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "ui/framework/views/ui_window.h"

namespace calverin::editor {
namespace {

/// Thirty moves for three red crystals, for a hundred, or one move for nine hundred.
const std::string kEasyLevel = "level 1\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n";
// The goal is far enough away that the level is still being played while a test makes its two
// moves or inspects the host.
const std::string kLongLevel = "level 1\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 100 Red Crystal\n";
// The board written below has 49 cells, so a single move falls far short of 900 and the level ends
// in a loss.
const std::string kHopelessLevel = "level 1\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n";

// The head already ends with a line break and each row starts with one, so a blank line separates
// the two. Seven rows of seven dots follow, then a closing line break.
std::string WithBoard(const std::string& head) {
    std::string text = head;
    for (int row = 0; row < 7; ++row) {
        text += "\n. . . . . . .";
    }
    return text + "\n";
}

class EditorHostTest : public testing::Test {
protected:
    // The counter gives each level its own name, level_0.data and then level_1.data, so a second
    // level in one test does not overwrite the first.
    Path WriteLevel(const std::string& text) {
        const Path file = _folder / Concat("level_", _files++, ".data");
        WriteFile(file, SimpleBinaryFormatter::Serialize(ParseLevelText(WithBoard(text))));
        return file;
    }

    // Setup runs before the host is returned, so a file it rejects throws out of this helper. The
    // test of bad files relies on that.
    Ref<EditorHost> Play(const Path& file, std::optional<int> seed) {
        EditorSettings settings;
        settings.levelFile = file;
        settings.seed = seed;
        EngineOptions options{.headless = true, .width = 1280, .height = 720};
        options.contentFolder = DefaultPackFolder();
        const Ref<EditorHost> host = Make<EditorHost>(options);
        host->Setup(settings);
        return host;
    }

    /// Steps until the board waits for a move, or the level is over.
    static bool WaitForBoard(EditorHost& host) {
        // Checks before stepping, so a board that is already waiting costs no frame. The limit of
        // 3600 frames keeps a board that never settles from hanging the test, which means that
        // false can stand for a timeout as well as for a finished level.
        for (int frame = 0; frame < 60 * 60 && host.outcome() == EditorOutcome::Playing; ++frame) {
            if (IsBoardWaitingForMove(Contexts::sharedInstance())) {
                return true;
            }
            host.engine().Step();
        }
        return false;
    }

    /// Plays the bot's best move once the board waits for one.
    static void PlayBestMove(EditorHost& host) {
        // Fatal assertions need a function that returns void, and they leave only this function,
        // not the test that called it.
        ASSERT_TRUE(WaitForBoard(host)) << "the board waits for no move";
        Input& input = host.engine().input();
        const auto step = [&host](int frames) {
            for (int i = 0; i < frames; ++i) {
                host.engine().Step();
            }
        };
        // Made anew for each move from the current contexts and view. Its clicks and drags go
        // through the engine's input, so a move takes the same path as a player's.
        BoardBot bot(Contexts::sharedInstance(), *host.container().Shared<IGameViewController>().view(),
                     {.click =
                          [&](Vec2 position) {
                              input.SendMouseDown(position);
                              // A frame runs between press and release, so that the engine meets
                              // them as two separate states and not both within one step.
                              step(1);
                              input.SendMouseUp(position);
                              step(1);
                          },
                      .drag =
                          [&](Vec2 from, Vec2 to) {
                              input.SendMouseDown(from);
                              step(1);
                              for (int i = 1; i <= 5; ++i) {
                                  // Moves in fifths of the way, one frame each: a drag from 0 to
                                  // 100 passes 20, 40, 60, 80 and 100. Without the cast, i / 5
                                  // would be integer division and the pointer would stay at the
                                  // start until the last step.
                                  input.SendMouseMove(from + (to - from) * (static_cast<float>(i) / 5));
                                  step(1);
                              }
                              input.SendMouseUp(to);
                              step(1);
                          }});
        ASSERT_TRUE(bot.PlayBestMove()) << "the board waits for no move";
    }

    static EditorOutcome PlayToTheEnd(EditorHost& host) {
        while (WaitForBoard(host)) {
            PlayBestMove(host);
        }
        // The loop stops once the level is over or the wait times out. The outcome is therefore
        // taken from the host and not assumed from the loop's end.
        return host.PlayFor(60 * 60);
    }

    TempFolder _folder;
    int _files = 0;
};

TEST_F(EditorHostTest, PlaysALevelToAWinAndToALoss) {
    const Ref<EditorHost> win = Play(WriteLevel(kEasyLevel), 5);
    EXPECT_EQ(PlayToTheEnd(*win), EditorOutcome::Won) << win->report();
    win->Dispose();

    const Ref<EditorHost> loss = Play(WriteLevel(kHopelessLevel), 5);
    EXPECT_EQ(PlayToTheEnd(*loss), EditorOutcome::Lost) << loss->report();
    EXPECT_EQ(loss->report(), "Lost after 1 move");
    loss->Dispose();
}

TEST_F(EditorHostTest, PlaysThroughItsOwnControllersAndClock) {
    const Ref<EditorHost> host = Play(WriteLevel(kLongLevel), 1);
    IDependencyContrainer& c = host->container();
    EXPECT_TRUE(dynamic_cast<Match3WindowController*>(&c.Shared<IWindowController>()));
    // Only the board's animations run on the editor's clock.
    EXPECT_TRUE(dynamic_cast<Match3FixedAnimationTimeProvider*>(&c.Shared<IAnimationTimeProvider>()));
    EXPECT_FALSE(dynamic_cast<Match3FixedAnimationTimeProvider*>(&c.Shared<IEngineTimeManager>()));

    // The player's flags are kept by the editor's player controller.
    auto* const players = dynamic_cast<Match3PlayerController*>(&c.Shared<IPlayerController>());
    ASSERT_TRUE(players);
    // Both records must lead to the same object as IPlayerController. With separate objects, a
    // flag set through one interface would be missing when read through another.
    EXPECT_EQ(dynamic_cast<Match3PlayerController*>(&c.Shared<IIntroRecord>()), players);
    EXPECT_EQ(dynamic_cast<Match3PlayerController*>(&c.Shared<INotifyEnabledRecord>()), players);
    // Marking changes the current player in memory and must work, whereas saving the same flag is
    // among the calls refused below.
    players->MarkIntroShowed();
    EXPECT_TRUE(players->current()->introShowed());
    auto* const views = dynamic_cast<Match3GameViewController*>(&c.Shared<IGameViewController>());
    ASSERT_TRUE(views);
    ASSERT_TRUE(views->view());
    EXPECT_EQ(views->view(), c.Shared<GameController>().view());

    // The board waits for a move with no goals popup in front of it, and no window was made meanwhile.
    ASSERT_TRUE(WaitForBoard(*host));
    // Inactive windows are included, so one that was created but kept hidden would be found too.
    EXPECT_TRUE(host->engine().scene().FindComponents<UIWindow>(Inactive::Include).empty());

    const Ref<IGameParams> params = c.Shared<IGameController>().gameplay()->gameParams();
    // The two save calls get callbacks that fail the test when called, so a refusal must not also
    // deliver an answer.
    ExpectRefused({
        {"SetupGameView", [&] { views->SetupGameView(views->view()); }},
        {"CreateStartLevelWindow", [&] { views->CreateStartLevelWindow(params, StartGameState::None); }},
        {"CreateShowExitLevelWindow", [&] { views->CreateShowExitLevelWindow(params->goals(), false, false); }},
        {"CreateShowBoosterPurchase", [&] { views->CreateShowBoosterPurchase(nullptr, params); }},
        {"CreateShowBoosterUnlockedWindow", [&] { views->CreateShowBoosterUnlockedWindow(nullptr); }},
        {"SaveIntroShowed", [&] { players->SaveIntroShowed([](const Result&) { ADD_FAILURE() << "an answer"; }); }},
        {"SaveNotifyEnabled",
         [&] { players->SaveNotifyEnabled(true, [](const Result&) { ADD_FAILURE() << "an answer"; }); }},
    });
    // Played on to a win after all the refusals, which shows that none of them left the running
    // level in a broken state.
    EXPECT_EQ(PlayToTheEnd(*host), EditorOutcome::Won) << host->report();
    host->Dispose();
}

// A start whose steps throw, here the pre-game refusing level -3, ends as that step's failure: the play request that
// started it is over, so the location takes taps again.
TEST_F(EditorHostTest, AStartThatThrowsFailsAndLetsTheNextRequestIn) {
    const Ref<EditorHost> host = Play(WriteLevel(kEasyLevel), 5);
    IDependencyContrainer& container = host->container();
    // The start goes for the level after the player's current one: -4 + 1 gives the -3 that is
    // refused.
    container.Shared<IPlayerController>().current()->setLevel(-4);

    const Ref<ITask> start = container.Shared<IGameTaskFactory>().CreateStartLevel(
        container.Shared<IPlayerController>().current(), nullptr, {});
    Ref<Error> error;
    start->Execute([&error](const TaskResult& result) { error = result.error(); });
    // No frame has been stepped since Execute, so the failure must have ended the task within that
    // call.
    EXPECT_FALSE(start->isExecuting());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code(), GameErrorCode::GAME_PARAMS_CREATION_FAILED) << error->description();
    EXPECT_EQ(error->description(), "Game params creation failed.");

    IGameController& games = container.Shared<IGameController>();
    // Both requests run into the same refused level and have no callback, so the flag is the only
    // thing checked. The second one shows that a failed request leaves the controller ready for
    // another.
    for (int request = 0; request < 2; ++request) {
        games.Play({}, nullptr);
        EXPECT_FALSE(games.isStartingLevel()) << "request " << request;
    }
    host->Dispose();
}

TEST_F(EditorHostTest, TheSameSeedAndMovesGiveTheSameBoard) {
    const Path file = WriteLevel(kLongLevel);
    // Returns three boards: the opening one and one after each of two moves. The host is disposed
    // before returning, so the next run starts on a new one.
    const auto boardAfterTwoMoves = [&](std::optional<int> seed) {
        const Ref<EditorHost> host = Play(file, seed);
        std::vector<std::string> boards{MainLayerText(Contexts::sharedInstance().game)};
        for (int move = 0; move < 2; ++move) {
            PlayBestMove(*host);
            // Runs the same 180 frames after each move before reading the board, so that two runs
            // are compared at the same point.
            host->PlayFor(60 * 3);
            boards.push_back(MainLayerText(Contexts::sharedInstance().game));
        }
        host->Dispose();
        return boards;
    };
    const std::vector<std::string> first = boardAfterTwoMoves(42);
    EXPECT_EQ(boardAfterTwoMoves(42), first);
    // Compares only the opening boards, which depend on the seed alone. The later ones also depend
    // on the moves the bot chose.
    EXPECT_NE(boardAfterTwoMoves(43).front(), first.front());
}

TEST_F(EditorHostTest, TheLevelHasEveryBoosterInStock) {
    const Ref<EditorHost> host = Play(WriteLevel(kLongLevel), 1);
    const auto params = host->container().Shared<IGameController>().gameplay()->gameParams();
    // Without this check an empty list would skip the loop and the test would pass without looking
    // at a single booster.
    ASSERT_FALSE(params->activeBoosters()->items().empty());
    for (const auto& booster : params->activeBoosters()->items()) {
        EXPECT_EQ(booster->count(), 99) << ToText(booster->item());
        EXPECT_TRUE(booster->product()) << ToText(booster->item());
    }
    host->Dispose();
}

TEST_F(EditorHostTest, WritesNoSave) {
    const Ref<EditorHost> host = Play(WriteLevel(kHopelessLevel), 1);
    // The level is finished first, since its end is a moment at which progress could be written.
    // With one move allowed, that comes quickly.
    PlayToTheEnd(*host);
    const Path data = host->engine().Get<Device>().persistentDataPath();
    // Searches every path below the data folder for the name, so a save in a subfolder, or one
    // with a suffix added to its name, is found as well.
    for (const std::string& file : FilesBelow(data)) {
        EXPECT_EQ(file.find("calverin.sqlite"), std::string::npos) << file;
    }
    host->Dispose();
}

TEST_F(EditorHostTest, ABadFileIsOneClearLine) {
    const Path garbage = _folder / "garbage.data";
    // This file exists but holds no level, while missing.data is never written, so the two cases
    // cover a failure to parse and a failure to read.
    WriteFile(garbage, "not a level at all");
    const struct {
        Path file;
        std::string line;
    } cases[] = {
        {garbage, garbage.string() + " is not a level file"},
        {_folder / "missing.data", "Cannot read " + (_folder / "missing.data").string() + ": No such file"},
    };
    for (const auto& [file, line] : cases) {
        const std::string fault = CheckLevelFile(file);
        // Compares only the beginning, which leaves room for further detail after it, but that
        // detail must stay on the same line.
        EXPECT_TRUE(fault.starts_with(line)) << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
        // The same file must also stop the host from being set up, so the fault is not left to
        // CheckLevelFile alone.
        EXPECT_THROW(Play(file, std::nullopt), HostError);
    }
}

}  // namespace
}  // namespace calverin::editor
