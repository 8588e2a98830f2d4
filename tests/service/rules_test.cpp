/*
 * Checks the rules of the game service by sending it requests and then reading both the answer and
 * the rows of the save. A test begins with a new profile, which has 1000 coins and 5 lives at noon
 * on 2024-03-04. Time passes by moving the clock, and a restart makes the service settle what was
 * left open, so the order of requests, jumps and restarts is what a test is about. Rows are
 * compared as text, with columns parted by a bar and rows by a line break, so a row too many fails
 * a test too.
 */
#include "game_harness/log_capture.h"
#include "platform/services/local/local_services.h"
#include "service/requests_fixture.h"
#include "story/location/enigma/enigma_data.h"

namespace calverin {
namespace {

// The time in which one life comes back. The numbers in the tests of lives below are worked out
// from it.
constexpr TimeSpan kRestorePeriod = TimeSpan::FromSeconds(300);
constexpr TimeSpan kOneDay = TimeSpan::FromDays(1);

class Rules : public RequestsFixture {
protected:
    // Asserts and does not merely expect, as the tests count on the coins, lives and dates of a
    // new profile.
    void SetUp() override { ASSERT_TRUE(Start().value().isNewUser); }

    /// As the save keeps it.
    DateTime wholeNow() { return *DateTime::Parse(now().ToString()); }
    // The two moments are reduced to whether they are set, so the text does not hang on the clock.
    // For example, 1|0|1|1|1 is mission 1 at action 0, begun, with its timer started and sped up.
    std::string missions() {
        return save().Rows(
            "SELECT num, currentAction, actionStarted > 0, timerStarted > 0, speedUp FROM "
            "investigation_active_missions");
    }
};

TEST_F(Rules, TheFirstStartStoresAProfileAndLaterOnesHandItBack) {
    EXPECT_EQ(save().Rows("SELECT count(*) FROM player_param"), "23");
    EXPECT_EQ(Stored("created"), "2024-03-04 12:00:00");
    // This is how a date that was never set looks in the save.
    EXPECT_EQ(Stored("infLives"), "0001-01-01 00:00:00");
    EXPECT_EQ(Stored("isNewPrologue"), "True");

    // The apostrophe would end an SQL text and the letters lie outside ASCII, so the name shows
    // that it gets into the row and back unaltered.
    Game(&IGameService::SetMouseName, "Мышь d'Or");
    EXPECT_TRUE(Game(&IGameService::SetNotifyEnabled, true).data().As<BoolResponseData>().value);
    Game(&IGameService::SetIntroShowed);
    Game(&IGameService::AppRate, 4);
    Game(&IGameService::AppRateShowed);
    // Both requests go out twice: the tutorial must still be listed once, and the lamp must end
    // with state 2 and not with two entries.
    for (const int state : {1, 2}) {
        Game(&IGameService::CompleteTutorial, "swap");
        Game(&IGameService::SetCustomizableObjectState, "office", "lamp", state);
    }
    // Without the jump, the last visit would read the same whether or not the second start had
    // stored it.
    JumpClock(kOneDay);

    const AuthResponseData auth = Restart().value();
    const PlayerData& player = auth.player;
    EXPECT_FALSE(auth.isNewUser || auth.isAutoFinishLevel);
    EXPECT_EQ(Concat(player.cash, " ", player.lives, " ", player.mouseName, " ", player.appRate), "1000 5 Мышь d'Or 4");
    EXPECT_TRUE(player.notifyEnabled && player.introShowed && player.appRateShowed.isSet());
    EXPECT_EQ(Stored("lastVisit"), "2024-03-05 12:00:00");
    EXPECT_EQ(auth.tutorial.size(), 1u);
    EXPECT_EQ(auth.customizableItems, (std::vector{CustomizableItemData{"office", "lamp", 2}}));
}

TEST_F(Rules, AProfileRequestStoresOneRowThatTheNextOneReplaces) {
    // Gives the query itself, which the table below keeps until the requests have been sent;
    // Stored would read the row at once.
    const auto param = [](std::string_view key) {
        return Concat("SELECT value FROM player_param WHERE key = '", key, "'");
    };
    // The expected rows are a function of the second answer because the tutorial's moment is known
    // from that answer alone, and the rating's from the clock at that time.
    const struct {
        const char* name;
        std::function<Result(int)> request;
        std::string query;
        std::function<std::string(const Result&)> rowsAfterTheSecond;
    } cases[] = {
        {"mouse name", [&](int i) { return Game(&IGameService::SetMouseName, i == 0 ? "Pip" : "Мышь"); },
         param("mouseName"), [](const Result&) { return "Мышь"; }},
        {"notifications",
         [&](int i) {
             const Result result = Game(&IGameService::SetNotifyEnabled, i == 0);
             EXPECT_EQ(result.data().As<BoolResponseData>().value, i == 0);
             return result;
         },
         param("notifyEnabled"), [](const Result&) { return "False"; }},
        {"intro", [&](int) { return Game(&IGameService::SetIntroShowed); }, param("introShowed"),
         [](const Result&) { return "True"; }},
        {"rating", [&](int i) { return Game(&IGameService::AppRate, i == 0 ? 4 : 0); }, param("appRate"),
         [](const Result&) { return "0"; }},
        {"rating offered", [&](int) { return Game(&IGameService::AppRateShowed); }, param("appRateShowed"),
         [&](const Result&) { return now().ToString(); }},
        {"tutorial", [&](int) { return Game(&IGameService::CompleteTutorial, "swap"); },
         "SELECT tutorialId, finished FROM tutorial_complete",
         [](const Result& second) {
             return Concat("swap|", second.data().As<TutorialCompleteData>().finished.ticks());
         }},
        {"customizable object",
         [&](int i) { return Game(&IGameService::SetCustomizableObjectState, "office", "lamp", i + 1); },
         "SELECT * FROM customizable_item", [](const Result&) { return "office|lamp|2"; }},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        EXPECT_GRANTED(given.request(0));
        // Sets the two requests apart in time, so that a date left over from the first would not
        // match the second.
        JumpClock(TimeSpan::FromHours(1));
        const Result second = given.request(1);
        EXPECT_GRANTED(second);
        EXPECT_EQ(save().Rows(given.query), given.rowsAfterTheSecond(second));
    }
    // Arguments that no player can send throw at the call itself and give no error result, which
    // is why these calls do not go through Game.
    EXPECT_THROW(game().SetMouseName("", nullptr), ArgumentException);
    EXPECT_THROW(game().SetCustomizableObjectState("office", "", 1, nullptr), ArgumentException);
}

TEST_F(Rules, LivesComeDueByTheClock) {
    const struct {
        // The due moment and the end of unlimited lives are seconds from the present clock, so a
        // negative number lies in the past. An end of -1 means that no unlimited lives are
        // running.
        int lives, dueInSeconds, unlimitedSeconds, expectedLives, expectedDueInSeconds;
    } cases[] = {{2, -450, -1, 4, 150},
                 {4, -3600, -1, 5, -3600},
                 {3, 100, -1, 3, 100},
                 {0, -86400, -1, 5, -86400 + 1200},
                 {1, -450, 60, 1, -450}};
    for (const auto& given : cases) {
        // Taken in whole seconds, as the save drops the fraction and the comparison below is
        // exact.
        const DateTime start = wholeNow();
        EditPlayer([&](PlayerData& player) {
            player.lives = given.lives;
            player.livesRestore = start + TimeSpan::FromSeconds(given.dueInSeconds);
            player.infLives = start + TimeSpan::FromSeconds(given.unlimitedSeconds);
        });
        Restart();
        EXPECT_EQ(save().player().lives, given.expectedLives) << given.lives;
        EXPECT_EQ(save().player().livesRestore, start + TimeSpan::FromSeconds(given.expectedDueInSeconds));
    }
}

TEST_F(Rules, ALevelBegunBeforeTheClockWentBackCostsALifeThatComesBackAPeriodFromTheClock) {
    for (const TimeSpan back : {TimeSpan::FromHours(1), kOneDay, kOneDay * 366}) {
        SCOPED_TRACE(back.ToString());
        // The round before has cost a life, so the count is filled up for the 4 below to hold in
        // each round.
        EditPlayer([](PlayerData& player) { player.lives = 5; });
        const Result started = StartLevel();
        JumpClock(-back);
        const LivesData lives = Finish(started, FinishGameReason::Fail).data().As<FinishGameResponseData>().lives;
        EXPECT_EQ(lives.lives, 4);
        // The upper bound fails if the wait is counted from a clock that was further on than the
        // present one; the lower bound fails if it is cut short.
        EXPECT_LE(lives.livesRestore, now() + kRestorePeriod);
        EXPECT_GT(lives.livesRestore, now() + kRestorePeriod - TimeSpan::FromSeconds(1));
        EXPECT_EQ(Stored("livesRestore"), lives.livesRestore.ToString());
    }
}

// The game's clock never runs back, so a wait stored by a clock that ran fast and was then put right ends at its
// moment. One that a save changed by hand holds further off than its period is begun anew by the start that finds it.
TEST_F(Rules, EveryWaitEndsAtItsMomentByTheGameClockAndOneBeyondItsPeriodInTheSaveIsBegunAnewAtAStart) {
    // Leads up to mission 1 being active at action 0, paid for with one star. Without an active
    // mission the task's timer could not be started.
    Game(&IGameService::InvestigationStarting);
    Game(&IGameService::InvestigationStarted);
    EditPlayer([](PlayerData& player) { player.stars = 10; });
    Game(&IGameService::DoAction, 1, 0, 1);
    // The save keeps the moment of the last answer, not the end of the wait, so this period is
    // taken off in storing and added in reading.
    const TimeSpan riddlePeriod = kOneDay;
    const TimeSpan halfHour = TimeSpan::FromMinutes(30);
    const auto timerStarted = [&] {
        return save().Open().LoadInvestigationData(false).activeMissions.at(0).timerStarted;
    };
    // Each kind stores its wait, ending at `due`, and reads back the moment at which the save has it end.
    const struct {
        const char* kind;
        TimeSpan period;
        std::function<void(DateTime due)> store;
        std::function<DateTime()> end;
    } kinds[] = {
        {"the next life", kRestorePeriod,
         [&](DateTime due) {
             // Two lives leave room for the next one to come, and unlimited lives from another
             // round are cleared because they would hold the count still.
             EditPlayer([&](PlayerData& player) {
                 player.lives = 2;
                 player.livesRestore = due;
                 player.infLives = {};
             });
         },
         [&] { return save().player().livesRestore; }},
        {"the riddle", riddlePeriod,
         [&](DateTime due) { EditPlayer([&](PlayerData& player) { player.enigmaLastTry = due - riddlePeriod; }); },
         [&] { return save().player().enigmaLastTry + riddlePeriod; }},
        {"unlimited lives", halfHour,
         [&](DateTime due) {
             // The period in seconds, 1800, is the half hour given above; a start compares the
             // time left with it.
             EditPlayer([&](PlayerData& player) {
                 player.infLives = due;
                 player.infLivesPeriod = 1800;
             });
         },
         [&] { return save().player().infLives; }},
        {"a task's timer", TimeSpan::FromMinutes(10),
         [&](DateTime due) {
             // Takes back the timer of the round before, since a second start of a running timer
             // is refused.
             save().Rows("UPDATE investigation_active_missions SET timerStarted = 0");
             EXPECT_GRANTED(Game(&IGameService::StartTimer, 1, 0));
             // Started by the clock of that moment.
             save().Rows(Concat("UPDATE investigation_active_missions SET timerStarted = ",
                                (due - TimeSpan::FromMinutes(10)).ticks()));
         },
         [&] { return timerStarted() + TimeSpan::FromMinutes(10); }},
    };
    // Without byHand the clock itself is ahead while the wait is stored and is then put back. With
    // it the clock stays right and just the stored moment is moved.
    const struct {
        const char* clock;
        TimeSpan ahead;
        bool byHand;
    } clocks[] = {{"a clock that is right", TimeSpan(), false},
                  {"a clock a day fast, put right", kOneDay, false},
                  {"a clock a year fast, put right", kOneDay * 366, false},
                  {"a save changed by hand a minute ahead", TimeSpan::FromMinutes(1), true},
                  {"a save changed by hand a year ahead", kOneDay * 366, true}};
    for (const auto& [kind, period, store, end] : kinds) {
        for (const auto& [clock, ahead, byHand] : clocks) {
            SCOPED_TRACE(Concat(kind, ", ", clock));
            // Ten seconds short of a period from the clock that stored it.
            const DateTime right = wholeNow();
            // For the next life and a clock a day fast this is 86690 s from now, yet 290 s from
            // the game clock, which stays a day on: the wait is kept. For a save changed by hand
            // by a minute it is 350 s, more than the 300 s of a period, so the wait begins anew.
            const DateTime due = right + period - TimeSpan::FromSeconds(10) + ahead;
            if (!byHand) {
                JumpClock(ahead);
            }
            const DateTime clockAtStore = now();
            store(due);
            if (!byHand) {
                JumpClock(-ahead);
                // The game clock must not follow the device back, or the wait stored a moment ago
                // would seem a day or a year long.
                EXPECT_GE(now(), clockAtStore);
            }
            // As the game starts: the profile, then the investigation.
            EXPECT_FALSE(Restart().error());
            // The investigation is loaded apart from the profile, and the task's timer belongs to
            // it.
            EXPECT_GRANTED(Ask(info(), &IInfoService::LoadSavedGame));
            // A wait begun anew ends one period after the start; any other ends at the moment at
            // which it was stored.
            const DateTime expected = byHand ? now() + period : due;
            // A second either way covers the time that passes between the start and this reading
            // and the fraction lost in the save.
            EXPECT_LE(end(), expected + TimeSpan::FromSeconds(1));
            EXPECT_GE(end(), expected - TimeSpan::FromSeconds(1));
            // The next start keeps that moment.
            const DateTime once = end();
            EXPECT_FALSE(Restart().error());
            EXPECT_GRANTED(Ask(info(), &IInfoService::LoadSavedGame));
            // Exact this time: a start that began the wait anew again would let it never end for a
            // player who restarts often.
            EXPECT_EQ(end(), once);
            PutClockRight();
        }
    }
}

TEST_F(Rules, UnlimitedLivesOfASaveThatKeptNoPeriodKeepTheOneThatAStartFindsAndAStartAfterTheirEndForgetsThem) {
    const DateTime start = wholeNow();
    EditPlayer([&](PlayerData& player) { player.infLives = start + TimeSpan::FromHours(1); });
    // Comes after the edit, as the row has to be missing when the start reads the save. The start
    // then takes the hour that is left as the period, 3600 s.
    save().Rows("DELETE FROM player_param WHERE key = 'infLivesPeriod'");
    Restart();
    EXPECT_EQ(Stored("infLivesPeriod"), "3600");
    EXPECT_EQ(Stored("infLives"), (start + TimeSpan::FromHours(1)).ToString());

    // An hour past their end. The start clears both the end and the period.
    JumpClock(TimeSpan::FromHours(2));
    Restart();
    EXPECT_EQ(Stored("infLives"), "0001-01-01 00:00:00");
    EXPECT_EQ(Stored("infLivesPeriod"), "0");
    // A clock set back before their end then gives nothing back: the level costs a life.
    JumpClock(-TimeSpan::FromHours(2));
    const LivesData lives = Finish(StartLevel(), FinishGameReason::Fail).data().As<FinishGameResponseData>().lives;
    EXPECT_EQ(lives.lives, 4);
}

TEST_F(Rules, EveryDateOfThePlayerThatAClockPastTheYear9999GaveIsStoredSoThatTheNextStartReadsIt) {
    const DateTime beyond = DateTime::LastWritable() + TimeSpan::FromMinutes(5);
    EditPlayer([&](PlayerData& player) {
        player.lives = 2;
        // Pointers, so that one loop can put the same unwritable moment into each of the dates.
        for (DateTime* date : {&player.livesRestore, &player.infLives, &player.appRateShowed, &player.lastVisit,
                               &player.enigmaLastTry, &player.dailyBonusReceived}) {
            *date = beyond;
        }
    });
    const ResultOf<AuthResponseData> started = Restart();
    ASSERT_FALSE(started.error()) << ToText(started.error());
    const PlayerData player = started.value().player;
    // These two are kept, moved back to the last moment that can be written. The last visit is not
    // looked at, because a start stores it anew.
    for (const DateTime date : {player.infLives, player.appRateShowed}) {
        EXPECT_EQ(date, DateTime::LastWritable());
    }
    // The waits of the next life, of the riddle and of the next daily bonus, read by the present clock, are begun anew
    // from it.
    EXPECT_LE(player.livesRestore, now() + kRestorePeriod);
    EXPECT_LE(player.enigmaLastTry, now());
    EXPECT_LE(player.dailyBonusReceived, now());
    // And a level lost with the device's clock there, which the game's clock does not follow.
    JumpClock(beyond - now() + TimeSpan::FromDays(1));
    const Result lost = Finish(StartLevel(), FinishGameReason::Fail);
    EXPECT_FALSE(lost.error()) << ToText(lost.error());
    // The dates are written with the year first, so comparing the texts compares the moments.
    EXPECT_LT(Stored("livesRestore"), "2100");
    EXPECT_FALSE(Restart().error());
}

TEST_F(Rules, AWinPaysOnceAndSpendsTheBoostersThatThePlayerHas) {
    LogCapture log;
    // One Rainbow and no Bombs: the level is then begun with both, and the second cannot be paid
    // from the inventory.
    save().SetBoosters(BoosterType::Rainbow, 1);
    const Result started = StartLevel(100, {BoosterType::Rainbow, BoosterType::Bombs}, LevelDifficulty::Hardest);
    // The coins are 100 for the win and the 7 bonus coins sent with it. A level of the hardest
    // kind gives 2 stars, where a normal one gives 1.
    EXPECT_EQ(Finish(started, FinishGameReason::Complete, 7).data().As<FinishGameResponseData>().prizes,
              (std::vector{PrizeData::Coins(107), PrizeData::Stars(2)}));
    // Sent before the save is read, so the sums below also show that the second request paid
    // nothing.
    EXPECT_REFUSED(Finish(started, FinishGameReason::Complete), GAME_ALREADY_FINISHED);

    // The stored level goes up by one for the win although level 100 was played, and the coins are
    // 1000 and 107.
    EXPECT_EQ(Concat(Stored("level"), " ", Stored("cash"), " ", Stored("stars"), " ", Stored("lives")), "1 1107 2 5");
    EXPECT_EQ(save().Rows("SELECT id, level, levelDifficulty, boosters, moves, goals, reason FROM player_game"),
              "1|100|3|Rainbow,Bombs|7|3|1");
    // The row of a booster that has run out stays, with a count of 0.
    EXPECT_EQ(save().Rows("SELECT * FROM inventory_item"), "1|1|0");
    // The missing booster is reported in the log and does not hold up the win or its prizes.
    EXPECT_THAT(log.errors, testing::ElementsAre("Add for spend booster error. Bombs not in player inventory."));

    EXPECT_REFUSED(StartLevel(101), LEVEL_UNAVAILABLE);
    EXPECT_REFUSED(Game(&IGameService::FinishGame, 9, 0, 0, FinishGameReason::Fail, 0), GAME_NOT_FOUND);
}

TEST_F(Rules, ABoosterNameThatIsNoBoosterIsLoggedAndTheAttemptSettledWithTheOthers) {
    LogCapture log;
    // One for each of the two attempts, so the count of 0 at the end shows that both paid for the
    // name that could be read.
    save().SetBoosters(BoosterType::Rainbow, 2);
    const auto damage = [this](const Result& started) {
        const int id = started.data().As<PlayerGameData>().id;
        // Written straight into the row, as a request takes booster types and could not carry such
        // a name.
        save().Rows(Concat("UPDATE player_game SET boosters = 'Rainbow,Nonsense' WHERE id = ", id));
    };
    // In play, a won level.
    const Result won = StartLevel();
    damage(won);
    EXPECT_GRANTED(Finish(won, FinishGameReason::Complete));
    EXPECT_EQ(Stored("level"), "1");
    // And one left open, which the next start settles.
    damage(StartLevel());
    const ResultOf<AuthResponseData> restarted = Restart();
    ASSERT_FALSE(restarted.error()) << ToText(restarted.error());
    EXPECT_EQ(restarted.value().spentPassiveBoosters, std::vector{BoosterType::Rainbow});
    EXPECT_EQ(Stored("lives"), "4");
    // 1 is the level won; 5 marks an attempt that a start has settled.
    EXPECT_EQ(save().Rows("SELECT reason FROM player_game"), "1\n5");
    EXPECT_EQ(save().Rows("SELECT count FROM inventory_item"), "0");
    // Logged once for each attempt: by the win and by the start.
    EXPECT_THAT(log.errors, testing::ElementsAre("Add for spend booster error. Nonsense is no booster.",
                                                 "Add for spend booster error. Nonsense is no booster."));
}

TEST_F(Rules, AStartOpensAnAttemptAndTakesNoLife) {
    const Result started = StartLevel(100, {BoosterType::Moves, BoosterType::Rainbow}, LevelDifficulty::Hard);
    const PlayerGameData& attempt = started.data().As<PlayerGameData>();
    EXPECT_LT(now() - attempt.levelStarted, TimeSpan::FromSeconds(1));
    // After the moment come the difficulty, the boosters in the order chosen, then moves, goals
    // and reason, which stay 0 until the attempt is finished. The player owns neither booster, and
    // the start does not mind.
    EXPECT_EQ(save().Rows("SELECT * FROM player_game"),
              Concat(attempt.id, "|100|", attempt.levelStarted.ticks(), "|2|Moves,Rainbow|0|0|0"));
    EXPECT_GRANTED(StartLevel());
    EXPECT_EQ(save().Rows("SELECT boosters, levelDifficulty FROM player_game WHERE id = 2"), "|1");
    EXPECT_EQ(Stored("lives"), "5");

    // Without a profile there is nothing to play with, and its attempts tell of a profile that was lost.
    save().Rows("DELETE FROM player_param");
    // Ends the running game, so that the profile has to be read from the save, where it is now
    // missing.
    Kill();
    Connect();
    // The innermost code tells a damaged save from a new one: attempts without a profile cannot
    // come from a first start.
    EXPECT_REFUSED(StartLevel(), LOAD_DATA_FAILED, LOAD_DATA_FAILED, DeviceErrorCode::DAMAGED_SAVE);
    // Still the two from before, so the refused start has left no attempt.
    EXPECT_EQ(save().Rows("SELECT count(*) FROM player_game"), "2");
}

TEST_F(Rules, ALevelThatWasNotPlayedOnlyClosesItsRow) {
    save().SetBoosters(BoosterType::Rainbow, 1);
    // Fewer lives than the full count, with the next a whole period away, so that none falls due
    // in the test and the profile can be compared row by row.
    EditPlayer([&](PlayerData& player) {
        player.lives = 3;
        player.livesRestore = now() + kRestorePeriod;
    });
    const std::string player = save().Rows("SELECT * FROM player_param ORDER BY key");
    const Result started = StartLevel(1, {BoosterType::Rainbow});
    const auto response = Finish(started, FinishGameReason::NotPlayed).data().As<FinishGameResponseData>();
    EXPECT_TRUE(response.prizes.empty());
    EXPECT_EQ(response.lives.lives, 3);
    // The moves and goals are still recorded; reason 4 is what sets the row apart from a loss.
    EXPECT_EQ(save().Rows("SELECT boosters, moves, goals, reason FROM player_game"), "Rainbow|7|3|4");
    // The booster chosen for the level is still there, unspent.
    EXPECT_EQ(save().Rows("SELECT * FROM inventory_item"), "1|1|1");
    EXPECT_EQ(save().Rows("SELECT * FROM player_param ORDER BY key"), player);
}

// Two games of one level begun one beside the other: the win of either leaves no game of that level open for the next
// start to settle as lost, which would take a life and the boosters chosen for it.
TEST_F(Rules, AWinClosesTheOtherOpenGamesOfItsLevelAsNotPlayed) {
    LogCapture log;
    save().SetBoosters(BoosterType::Moves, 2);
    const Result first = StartLevel(1, {BoosterType::Moves});
    // A game of another level, open all the while, shows that the win closes games by level and
    // not whatever is open.
    StartLevel(2);
    const Result second = StartLevel(1, {BoosterType::Moves});
    EXPECT_GRANTED(Finish(second, FinishGameReason::Complete));
    // The win has closed this game, so it cannot be won as well and pay a second time.
    EXPECT_REFUSED(Finish(first, FinishGameReason::Complete), GAME_ALREADY_FINISHED);
    EXPECT_EQ(save().Rows("SELECT id, level, reason FROM player_game"), "1|1|4\n2|2|0\n3|1|1");
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Game 1 of level 1 was left open")));

    // The game of another level is still the next start's to settle.
    EXPECT_TRUE(Restart().value().isAutoFinishLevel);
    EXPECT_EQ(save().Rows("SELECT reason FROM player_game"), "4\n5\n1");
    // The one life is for game 2. Of two Moves one went with the win, and the game closed as not
    // played gave its own back to nobody: it never took it.
    EXPECT_EQ(Concat(Stored("level"), " ", Stored("lives"), " ", save().boosters(BoosterType::Moves)), "1 4 1");
}

TEST_F(Rules, AWinWithoutCoinsStillCounts) {
    options.coinsPerLevel = 0;
    // The changed options reach the service by a new start.
    Restart();
    EXPECT_GRANTED(Finish(StartLevel(), FinishGameReason::Complete));
    EXPECT_EQ(Stored("stars"), "1");
}

TEST_F(Rules, OnlyALossCostsALife) {
    const auto livesAfter = [&](const Result& started, FinishGameReason reason) {
        return Finish(started, reason).data().As<FinishGameResponseData>().lives;
    };
    EXPECT_EQ(livesAfter(StartLevel(), FinishGameReason::NotPlayed).lives, 5);

    // With full lives the stored moment is long past. A loss must then begin a new wait and not
    // read the old moment as a life already due.
    EditPlayer([&](PlayerData& player) { player.livesRestore = now() - kOneDay; });
    save().SetBoosters(BoosterType::Moves, 1);
    const Result slow = StartLevel(1, {BoosterType::Moves});
    // A lost life comes back one period after the level began. The level took that long, so the
    // life is back by the time it is lost, and the count stays 5.
    JumpClock(kRestorePeriod);
    EXPECT_EQ(livesAfter(slow, FinishGameReason::Fail).lives, 5);
    EXPECT_EQ(save().Rows("SELECT reason FROM player_game ORDER BY id DESC LIMIT 1"), "2");
    // The booster is spent by the loss even though the life came back at once.
    EXPECT_EQ(save().boosters(BoosterType::Moves), 0);

    const Result quick = StartLevel();
    // Counted from the start of the level, not from its end.
    const DateTime due = quick.data().As<PlayerGameData>().levelStarted + kRestorePeriod;
    EXPECT_EQ(livesAfter(quick, FinishGameReason::Fail), (LivesData{4, due, {}}));
    EXPECT_EQ(livesAfter(StartLevel(), FinishGameReason::Interrupt).lives, 3);
    // The second loss leaves the running wait alone: the next life still comes when the first loss
    // said.
    EXPECT_EQ(Stored("livesRestore"), due.ToString());

    const Result last = StartLevel();
    // The lives go after the level has begun, a state that a start itself would refuse. The finish
    // then fails as a whole and the attempt stays open with reason 0.
    EditPlayer([](PlayerData& player) { player.lives = 0; });
    EXPECT_REFUSED(Finish(last, FinishGameReason::Fail), FINISH_GAME_FAILED, NOT_ENOUGH_LIVES);
    EXPECT_EQ(save().Rows(Concat("SELECT reason FROM player_game WHERE id = ", last.data().As<PlayerGameData>().id)),
              "0");
    EXPECT_REFUSED(StartLevel(), NOT_ENOUGH_LIVES);
    // While unlimited lives run, a level can be begun with none left, and losing it takes nothing
    // below 0.
    EditPlayer([&](PlayerData& player) { player.infLives = now() + kOneDay; });
    EXPECT_EQ(livesAfter(StartLevel(), FinishGameReason::Fail).lives, 0);
}

TEST_F(Rules, TheNextStartSettlesOpenLevelsEvenWithoutLives) {
    // Three boosters for two open levels that chose one each. The 2 left and the 4 lives below
    // show that the start charges for one of them and closes the other for nothing.
    save().SetBoosters(BoosterType::Moves, 3);
    StartLevel(1, {BoosterType::Moves});
    StartLevel(2, {BoosterType::Moves});
    const AuthResponseData auth = Restart().value();
    EXPECT_TRUE(auth.isAutoFinishLevel);
    EXPECT_EQ(auth.spentPassiveBoosters, std::vector{BoosterType::Moves});
    EXPECT_EQ(auth.inventory.at(0).count, 2);
    EXPECT_EQ(auth.player.lives, 4);
    // The game of level 2, begun last, comes first. Its reason is still None here, though the
    // start has closed its row with 5.
    EXPECT_EQ(auth.lastGameStats.at(0), (GameStat{2, FinishGameReason::None, LevelDifficulty::Normal}));

    StartLevel();
    // A finish is refused when no life is left to pay with; a start must go through all the same,
    // or the player could not get into the game.
    EditPlayer([](PlayerData& player) { player.lives = 0; });
    EXPECT_GRANTED(Restart());
    EXPECT_EQ(Stored("lives"), "0");
    EXPECT_EQ(save().Rows("SELECT reason FROM player_game"), "5\n5\n5");
}

TEST_F(Rules, AnInvestigationGoesThroughItsStepsInOrder) {
    EXPECT_REFUSED(Game(&IGameService::InvestigationStarted), INCORRECT_INVESTIGATION_STATE);
    EXPECT_GRANTED(Game(&IGameService::InvestigationStarting));
    EXPECT_REFUSED(Game(&IGameService::InvestigationStarting), INCORRECT_INVESTIGATION_STATE);
    EXPECT_GRANTED(Game(&IGameService::InvestigationStarted));

    EXPECT_REFUSED(Game(&IGameService::DoAction, 1, 0, 1), NOT_ENOUGH_STARS);
    EXPECT_REFUSED(Game(&IGameService::StartTimer, 1, 0), ACTIVE_MISSION_NOT_FOUND);
    // Enough for two payments of 2 stars for the same action, which leaves 0.
    EditPlayer([](PlayerData& player) { player.stars = 4; });
    EXPECT_GRANTED(Game(&IGameService::DoAction, 1, 0, 2));
    // The id is 3 because the two steps that opened the investigation share one entry and the
    // first payment made the second.
    EXPECT_EQ(Game(&IGameService::DoAction, 1, 0, 2).data().As<InvestigationLogEntryData>().id, 3);
    EXPECT_EQ(Stored("stars"), "0");
    // The mission stands at action 0, so a payment for action 1 does not fit it. Mission 2 is not
    // active at all and gives another code.
    EXPECT_REFUSED(Game(&IGameService::DoAction, 1, 1, 0), ACTION_DOES_NOT_MATCH);
    EXPECT_REFUSED(Game(&IGameService::DoAction, 2, 1, 0), CURRENT_MISSION_NOT_FOUND_IN_ACTIVE);

    EXPECT_REFUSED(Game(&IGameService::StartTimer, 2, 0), CURRENT_MISSION_NOT_FOUND_IN_ACTIVE);
    EXPECT_REFUSED(Game(&IGameService::StartTimer, 1, 1), ACTION_DOES_NOT_MATCH);
    // Here a mission that is not active gives ACTIVE_MISSION_NOT_FOUND even while another one is
    // active, unlike for StartTimer above.
    EXPECT_REFUSED(Game(&IGameService::SpeedUpTimer, 2, 0, "t"), ACTIVE_MISSION_NOT_FOUND);
    EXPECT_REFUSED(Game(&IGameService::SpeedUpTimer, 1, 0, "t"), MISSION_TIMER_NOT_STARTED);
    EXPECT_GRANTED(Game(&IGameService::StartTimer, 1, 0));
    EXPECT_REFUSED(Game(&IGameService::StartTimer, 1, 0), ACTIVE_MISSION_TIMER_ALREADY_STARTED);
    EXPECT_REFUSED(Game(&IGameService::SpeedUpTimer, 1, 1, "t"), ACTION_DOES_NOT_MATCH);
    EXPECT_GRANTED(Game(&IGameService::SpeedUpTimer, 1, 0, "t"));
    EXPECT_EQ(missions(), "1|0|1|1|1");

    EXPECT_REFUSED(Game(&IGameService::ActionCompleted, 2, 0, false), ACTIVE_MISSION_NOT_FOUND);
    EXPECT_REFUSED(Game(&IGameService::ActionCompleted, 1, 1, false), ACTION_DOES_NOT_MATCH);
    EXPECT_GRANTED(Game(&IGameService::ActionCompleted, 1, 0, false));
    // The next action begins clean: the moment it was begun, the timer and the speed-up of the
    // last one are all cleared.
    EXPECT_EQ(missions(), "1|1|0|0|0");
    // With the last argument true the mission ends and its row goes, and the number of the action
    // need not match: the mission stood at 1, and 5 is accepted.
    EXPECT_GRANTED(Game(&IGameService::ActionCompleted, 1, 5, true));
    EXPECT_EQ(missions(), "");

    EXPECT_GRANTED(Game(&IGameService::InvestigationCompleted));
    EXPECT_REFUSED(Game(&IGameService::InvestigationCompleted), PRIZE_ALREADY_IS_GOT);
    EXPECT_EQ(Stored("cash"), "2000");
    EXPECT_EQ(save().Rows("SELECT * FROM investigation ORDER BY key"),
              "completedMissions|1\ncurrentState|InProgress\nisGotPrize|True");
    // Seven entries for the granted steps; none of the refused requests above has left one.
    EXPECT_EQ(save().Rows("SELECT group_concat(logEntryType) FROM investigation_log"), "1,3,6,5,4,4,2");
    EXPECT_EQ(Ask(info(), &IInfoService::LoadSavedGame)
                  .data()
                  .As<LoadSavedGameResponseData>()
                  .investigation.logDataList.size(),
              7u);

    // Granted with no stars left, as this is the step into chapter 1. The step from chapter 1 to 2
    // costs a star.
    EXPECT_GRANTED(Game(&IGameService::NextChapter));
    const auto next = Ask(info(), &IInfoService::LoadSavedGame).data().As<LoadSavedGameResponseData>().investigation;
    EXPECT_EQ(
        next.ToString(),
        "CurrentInvestigationData{season=1,chapter=1,completedMissions=[],currentState=NotStarted,isGotPrize=False}");
    EXPECT_TRUE(next.logDataList.empty());
}

TEST_F(Rules, TheFirstActionPaidForMakesItsMissionActive) {
    EditPlayer([](PlayerData& player) { player.stars = 3; });
    const std::string before = save().Dump();
    EXPECT_REFUSED(Game(&IGameService::DoAction, 1, 1, 4), NOT_ENOUGH_STARS);
    // The refusal leaves no trace: no star is taken, no mission made active and nothing logged.
    EXPECT_EQ(save().Dump(), before);

    // With no mission active the first may begin at an action other than 0. Once one is active,
    // mission 2 gets in at action 0, while mission 3 at action 1 is refused.
    EXPECT_GRANTED(Game(&IGameService::DoAction, 1, 1, 1));
    EXPECT_GRANTED(Game(&IGameService::DoAction, 2, 0, 1));
    EXPECT_REFUSED(Game(&IGameService::DoAction, 3, 1, 1), CURRENT_MISSION_NOT_FOUND_IN_ACTIVE);
    EXPECT_EQ(missions(), "1|1|1|0|0\n2|0|1|0|0");
    EXPECT_EQ(Stored("stars"), "1");
    EXPECT_EQ(save().Rows("SELECT logEntryType, mission, actionIndex FROM investigation_log ORDER BY id"),
              "3|1|1\n3|2|0");
}

TEST_F(Rules, AChapterGrantsItsPrizeOnceAndAChapterWithoutOneGrantsNothing) {
    save().SetInvestigation("chapter", 1);
    const auto granted = Game(&IGameService::InvestigationCompleted).data().As<InvestigationCompletedResponseData>();
    EXPECT_EQ(granted.prizes, (std::vector{PrizeData::Coins(1000), PrizeData::Booster(BoosterType::Rainbow, 3),
                                           PrizeData::Booster(BoosterType::Bombs, 3)}));
    EXPECT_EQ(granted.logEntry.logEntryType, InvestigationLogEntryType::InvestigationCompleted);
    EXPECT_EQ(Stored("cash"), "2000");
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item"), "1|3\n3|3");

    LogCapture log;
    save().SetInvestigation("chapter", 7);
    // Makes the prize open again, so that what follows tests a chapter without a prize and not a
    // prize already taken.
    save().SetInvestigation("isGotPrize", false);
    EXPECT_TRUE(
        Game(&IGameService::InvestigationCompleted).data().As<InvestigationCompletedResponseData>().prizes.empty());
    // Marked as taken although nothing was granted, so the chapter counts as settled.
    EXPECT_EQ(save().Rows("SELECT value FROM investigation WHERE key = 'isGotPrize'"), "True");
    EXPECT_THAT(log.errors, testing::ElementsAre("Prizes for chapter <7> in season <1> is not defined."));
    EXPECT_EQ(Stored("cash"), "2000");
}

TEST_F(Rules, TheNextChapterCostsStarsAndMustExist) {
    // Season 1 has 4 chapters and season 2 has 3; the cases below lie at and just past these ends.
    options.seasonsCount = 2;
    options.lastSeasonChapterNum = {4, 3};
    Restart();
    const struct {
        int season, chapter, stars;
        std::vector<int> codes;
        std::string after;
    } cases[] = {
        {1, 1, 0, {NOT_ENOUGH_STARS}, "1 1 0"},
        {1, 1, 1, {}, "1 2 0"},
        {1, 4, 2, {}, "2 1 1"},
        {2, 3, 1, {NEXT_SEASON_IS_NOT_EXIST}, "2 3 1"},
        {1, 5, 1, {CHAPTER_INDEX_MORE_THAN_POSSIBLE}, "1 5 1"},
        {3, 1, 1, {CHAPTERS_COUNT_IS_UNKNOWN}, "3 1 1"},
    };
    for (const auto& given : cases) {
        save().SetInvestigation("season", given.season);
        save().SetInvestigation("chapter", given.chapter);
        EditPlayer([&](PlayerData& player) { player.stars = given.stars; });
        EXPECT_EQ(Codes(Game(&IGameService::NextChapter)), given.codes);
        const CurrentInvestigationData stored = save().Open().LoadInvestigationData(false);
        EXPECT_EQ(Concat(stored.season, " ", stored.chapter, " ", Stored("stars")), given.after);
    }
}

TEST_F(Rules, TheDailyBonusFollowsUtcDays) {
    // Each wait adds to the ones before it. The result is the number of the bonus day in the save,
    // or a word if the request was refused.
    const auto takeAfter = [&](TimeSpan wait) {
        JumpClock(wait);
        return Game(&IGameService::TakeDailyBonus).error() ? "refused" : Stored("dailyBonusReceivedDay");
    };
    EXPECT_EQ(takeAfter({}), "1");
    // The first bonus was taken at noon, so this is 23:00 of the same day. One hour more reaches
    // midnight, and the second is given after 12 hours and not 24.
    EXPECT_EQ(takeAfter(TimeSpan::FromHours(11)), "refused");
    EXPECT_EQ(takeAfter(TimeSpan::FromHours(1)), "2");
    Restart();
    // A day back and then two forward come to one day on, so the third bonus follows the second as
    // if the clock had never been moved.
    EXPECT_EQ(takeAfter(-kOneDay), "refused");
    EXPECT_EQ(takeAfter(kOneDay * 2), "3");
    EXPECT_EQ(takeAfter(kOneDay), "4");
    // The fourth day's prize is an hour of unlimited lives, counted from the moment it is taken.
    EXPECT_EQ(save().player().infLives, save().player().dailyBonusReceived + TimeSpan::FromHours(1));
    EXPECT_EQ(takeAfter(kOneDay), "5");
    // The fifth is the last day of the row, and the next begins again at 1. A day left out also
    // leads back to 1, where an unbroken row would have given 2.
    EXPECT_EQ(takeAfter(kOneDay), "1");
    EXPECT_EQ(takeAfter(kOneDay * 2), "1");
    EXPECT_REFUSED(Game(&IGameService::TakeDailyBonus), DAILY_BONUS_COOLDOWN);
    EXPECT_EQ(Stored("cash"), "4500");
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item"), "4|2\n5|1");
}

// The game's clock goes on from where it was as the clock is put right: the next bonus comes on its next day, by real
// time, and the clock set back or put on within that day gives nothing.
TEST_F(Rules, ADailyBonusTakenByAClockADayFastComesOnTheNextDayOfTheGameClockByRealTime) {
    JumpClock(kOneDay);
    EXPECT_GRANTED(Game(&IGameService::TakeDailyBonus));
    JumpClock(-kOneDay);
    EXPECT_FALSE(Restart().error());
    // The moves add up to two days behind, level, and a minute ahead. The game clock stays within
    // the day of the bonus through all of them.
    for (const TimeSpan move : {-kOneDay * 2, kOneDay * 2, TimeSpan::FromMinutes(1)}) {
        JumpClock(move);
        EXPECT_REFUSED(Game(&IGameService::TakeDailyBonus), DAILY_BONUS_COOLDOWN);
    }
    const DateTime nextDay = now().date() + kOneDay;
    // Real time, unlike a jump, does carry the game clock on: to a minute past its next midnight.
    PassRealTime(nextDay - now() + TimeSpan::FromMinutes(1));
    EXPECT_GRANTED(Game(&IGameService::TakeDailyBonus));
    EXPECT_REFUSED(Game(&IGameService::TakeDailyBonus), DAILY_BONUS_COOLDOWN);
}

TEST_F(Rules, BoostersAreUnlockedOnceAndUsedWhileTheyLast) {
    EXPECT_GRANTED(Game(&IGameService::SetPlayerUnlockedBooster, BoosterType::Hammer));
    EXPECT_GRANTED(Game(&IGameService::SetPlayerUnlockedBooster, BoosterType::Bombs));
    EXPECT_REFUSED(Game(&IGameService::SetPlayerUnlockedBooster, BoosterType::Hammer), BOOSTER_ALREADY_UNLOCKED);
    // Kept in the order in which they were unlocked, Hammer as 4 and Bombs as 3.
    EXPECT_EQ(Stored("unlockedBoosters"), "4,3");
    // An unlocking brings two of the booster; the refused repeat has added none.
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item ORDER BY itemId"), "3|2\n4|2");
    EXPECT_GRANTED(Game(&IGameService::UseBooster, BoosterType::Hammer));
    EXPECT_GRANTED(Game(&IGameService::UseBooster, BoosterType::Hammer));
    const Result used = Game(&IGameService::UseBooster, BoosterType::Hammer);
    EXPECT_REFUSED(used, INVENTORY_ITEM_NOT_AVAILABLE);
    EXPECT_THAT(used.error()->description(), testing::StartsWith("Hammer "));
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item ORDER BY itemId"), "3|2\n4|0");
    // The player holds two of them, so it is the kind that this request does not take, not the
    // count.
    EXPECT_THROW(game().UseBooster(BoosterType::Bombs, nullptr), ArgumentOutOfRangeException);
    EXPECT_THROW(game().SetPlayerUnlockedBooster(BoosterType::None, nullptr), ArgumentException);
}

TEST_F(Rules, EachRiddleIsAnsweredOnceAPeriod) {
    EXPECT_REFUSED(Game(&IGameService::AnswerEnigma, 1), ENIGMA_IS_NOT_ACTIVATED);
    // The answers run from 1 to 4; these are the numbers just outside.
    for (const int answer : {0, 5}) {
        EXPECT_THROW(game().AnswerEnigma(answer, nullptr), ArgumentOutOfRangeException) << answer;
    }
    EXPECT_EQ(Game(&IGameService::ActivateEnigma).data().As<ActivateEnigmaResponseData>().currentEnigma->id, "capital");
    EXPECT_REFUSED(Game(&IGameService::ActivateEnigma), ENIGMA_ACTIVATED_ALREADY);
    EXPECT_EQ(Concat(Stored("isEnigmaActivated"), " ", Stored("enigmaCurrentId")), "True capital");

    // A wrong answer uses the riddle up: it is listed as completed, the next takes its place, and
    // 100 coins are still paid.
    const auto wrong = Game(&IGameService::AnswerEnigma, 3).data().As<AnswerEnigmaResponseData>();
    EXPECT_FALSE(wrong.isRight);
    EXPECT_EQ(wrong.current->id, "english_drink");
    EXPECT_EQ(Stored("cash"), "1100");
    EXPECT_EQ(Stored("enigmaCompleted"), R"({"data":["capital"]})");
    EXPECT_EQ(Concat(Stored("enigmaCurrentId"), " ", Stored("enigmaLastTry")),
              Concat("english_drink ", wrong.lastTry.ToString()));
    // The next riddle is already chosen but may be answered a day after the last answer, right or
    // wrong.
    EXPECT_REFUSED(Game(&IGameService::AnswerEnigma, 1), ENIGMA_COOLDOWN);

    // Begins with the second riddle, as the first has been answered. One day for each is just
    // enough.
    for (const EnigmaData& riddle : EnigmaDataProvider::data().subspan(1)) {
        JumpClock(kOneDay);
        EXPECT_EQ(Game(&IGameService::AnswerEnigma, 1).data().As<AnswerEnigmaResponseData>().prizes, riddle.winPrizes);
        EXPECT_NO_THROW(riddle.ToString());
    }
    JumpClock(kOneDay);
    // The wait is over, so the refusal comes from there being no riddle left.
    EXPECT_REFUSED(Game(&IGameService::AnswerEnigma, 1), ENIGMA_NOT_FOUND);
}

TEST_F(Rules, CoinsBuyAtTheCataloguesPriceAndASpeedUpAtThePriceSent) {
    // The 1 that is sent does not count: the catalogue's price is more than the 1000 coins of a
    // new player.
    EXPECT_REFUSED(Buy("calverin.booster.hammer", 1), NOT_ENOUGH_MONEY);
    EXPECT_REFUSED(Buy("calverin.coins.pack_1"), ONLY_PURCHASE_BY_COINS_SUPPORTED);
    EXPECT_REFUSED(Buy("calverin.nothing"), LOAD_DATA_FAILED, PRODUCT_NOT_FOUND);
    // The coins are the exact sum of the four purchases: 900, 300 for the speed-up, and 2200 for
    // the two between. No life falls due meanwhile, so the 5 lives come from the purchase.
    EditPlayer([&](PlayerData& player) {
        player.cash = 3400;
        player.lives = 0;
        player.livesRestore = now() + kRestorePeriod;
    });

    const auto bombs = Buy("calverin.booster.bombs").data().As<PurchaseProductResponseData>();
    EXPECT_EQ(bombs.withdraw, 900);
    EXPECT_THAT(bombs.transactionUid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_GRANTED(Buy("calverin.add_moves.pack_2"));
    EXPECT_GRANTED(Buy("calverin.lives.restore"));
    EXPECT_GRANTED(Buy("calverin.actions.speed_up", 300));
    EXPECT_EQ(Concat(Stored("cash"), " ", Stored("lives")), "0 5");
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item"), "3|3\n4|1");

    const auto all =
        Ask(info(), &IInfoService::LoadProducts, PurchaseItemType::None).data().As<ListResponseData<ProductData>>();
    EXPECT_EQ(all.list.at(16).purchaseItem.price.value, 1000u);
}

TEST_F(Rules, ARefusedPurchaseChangesNothing) {
    // One coin short of the price, the nearest case that must be refused.
    EditPlayer([](PlayerData& player) { player.cash = 899; });
    const std::string before = save().Dump();
    const Result refused = Buy("calverin.booster.bombs");
    EXPECT_REFUSED(refused, NOT_ENOUGH_MONEY);
    EXPECT_EQ(refused.error()->description(), "Not enough money: 899, price: 900");
    EXPECT_REFUSED(Buy("calverin.actions.speed_up", 900), NOT_ENOUGH_MONEY);
    EXPECT_REFUSED(Buy("calverin.lives.unlimited"), ONLY_PURCHASE_BY_COINS_SUPPORTED);
    // Compared after three refusals, so neither the missing coins nor the wrong kind of product
    // has written anything.
    EXPECT_EQ(save().Dump(), before);

    // Exactly the price is enough and leaves 0.
    EditPlayer([](PlayerData& player) { player.cash = 900; });
    EXPECT_EQ(Buy("calverin.add_moves.pack_1").data().As<PurchaseProductResponseData>().withdraw, 900);
    EXPECT_EQ(Stored("cash"), "0");
    EXPECT_EQ(save().Rows("SELECT count(*) FROM inventory_item"), "0");
}

TEST_F(Rules, TheProductsOfAKindComeInCatalogueOrder) {
    const auto uids = [&](PurchaseItemType type) {
        std::vector<std::string> uids;
        for (const ProductData& product :
             Ask(info(), &IInfoService::LoadProducts, type).data().As<ListResponseData<ProductData>>().list) {
            uids.push_back(product.purchaseItem.uid);
        }
        return uids;
    };
    EXPECT_THAT(uids(PurchaseItemType::Booster),
                testing::ElementsAre("calverin.booster.rainbow", "calverin.booster.bombs", "calverin.booster.explosive",
                                     "calverin.booster.hammer", "calverin.booster.moves"));
    EXPECT_EQ(uids(PurchaseItemType::None).size(), 17u);
    EXPECT_EQ(uids(PurchaseItemType::CoinPack).size(), 6u);

    // A save without these rows reads as an investigation not yet begun, and not as an error.
    save().Rows("DELETE FROM investigation");
    const auto saved = Ask(info(), &IInfoService::LoadSavedGame).data().As<LoadSavedGameResponseData>().investigation;
    EXPECT_EQ(saved.ToString(), CurrentInvestigationData().ToString());
    EXPECT_TRUE(saved.activeMissions.empty() && saved.logDataList.empty());
}

TEST_F(Rules, AStoreTransactionIsGrantedOnce) {
    LocalAttribution& attribution = engine().Get<LocalServices>().attribution();
    attribution.Start({.appToken = "test"});
    // The refused requests do not use up the transaction: the same "a" is granted as new further
    // down.
    EXPECT_REFUSED(Checkout("calverin.booster.bombs", "a"), ONLY_PURCHASE_BY_REAL_SUPPORTED);
    EXPECT_REFUSED(Checkout("calverin.nothing", "a"), LOAD_DATA_FAILED, PRODUCT_NOT_FOUND);
    EXPECT_FALSE(Checkout("calverin.coins.pack_2", "a").data().As<CheckoutPurchasedProductResponseData>().isRepeat);
    // In whole seconds, since the end is later compared with what the save gives back.
    const DateTime until = wholeNow() + TimeSpan::FromHours(2);
    EditPlayer([&](PlayerData& player) {
        player.infLives = until;
        player.lives = 2;
    });
    EXPECT_GRANTED(Checkout("calverin.lives.unlimited", "b"));
    // Buying unlimited lives also fills the lives up to 5 and ends the wait for the next.
    EXPECT_EQ(Concat(Stored("lives"), " ", Stored("livesRestore")), Concat("5 ", now().ToString()));
    EXPECT_EQ(attribution.journal().Read().size(), 2u) << "the start, and one first purchase";

    Restart();
    // After a restart the transaction can be known from the save alone. The repeat is answered as
    // a success, so that the store can be told it is done, but gives nothing.
    EXPECT_TRUE(Checkout("calverin.coins.pack_2", "a").data().As<CheckoutPurchasedProductResponseData>().isRepeat);
    // 1000 and the 5500 of the pack, counted once.
    EXPECT_EQ(Concat(Stored("cash"), " ", Stored("hasRealTransaction")), "6500 True");
    // The day is added to the two hours that were still running and does not replace them.
    EXPECT_EQ(save().player().infLives, until + kOneDay);
    EXPECT_EQ(save().Rows("SELECT * FROM settings WHERE key LIKE 'transaction:%'"),
              "transaction:a|calverin.coins.pack_2\ntransaction:b|calverin.lives.unlimited");
}

}  // namespace
}  // namespace calverin
