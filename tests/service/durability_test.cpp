/*
 * Drives the game's local service against a real SQLite save and checks what remains on the disk
 * when a write fails, a process dies, or the file is damaged, moved or replaced. A write hook on
 * the database numbers the writes of a request; at a chosen one it copies the save as it lies and
 * then throws, so one pass checks both the rollback in the running process and the recovery from
 * the copy. Later tests put odd files, links or formats where the save belongs and look for a
 * device error that names the place. Most tests go through one fixture, whose Connect opens the
 * save, whose Start also authenticates, and whose Kill comes before files are swapped underneath.
 * Snapshots are compared by bytes where nothing may have changed, and by dumped rows where a
 * journal or log may still have to be applied.
 */
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "app/engine/application_manager.h"
#include "app/engine/file_managers.h"
#include "app/settings/player_prefs.h"
#include "core/error_handler.h"
#include "game_harness/log_capture.h"
#include "harness/test_files.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/host/completion_queue.h"
#include "service/end_points/end_points.h"
#include "service/end_points/f2p_factories.h"
#include "service/file_steps.h"
#include "service/local/table_task_factory.h"
#include "service/requests_fixture.h"
#include "service/save/sqlite_controller.h"
#include "service/service_bindings.h"

namespace calverin {
namespace {

/// The tables with their columns, and the indexes with their tables.
std::string Layout(const SaveFile& file) {
    // The sort by name makes two saves compare equal in whatever order their tables were made, as
    // happens when an old save is extended and a fresh one is made in one go. Column types are
    // left out, so a changed type does not show here; TheTablesHaveTheirStoredForm checks those.
    return file.Rows(
        "SELECT m.name, group_concat(c.name, ' ') FROM sqlite_master m, pragma_table_info(m.name) c "
        "WHERE m.type = 'table' GROUP BY m.name "
        "UNION ALL SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY 1");
}

// The loops here find out for themselves how many writes a request has: they fail write 1, then 2,
// and so on, until a pass ends before the write it was to fail. A request that gains a write is
// thus covered without a change to its test.
class Saving : public RequestsFixture {
protected:
    /// What a process killed at this moment would leave: the file with its companions, as they lie on the disk.
    static void CopyWithCompanions(const Path& from, const Path& to) {
        // The empty suffix is the save itself. A companion must travel with it: without its
        // journal a half-written file cannot be rolled back, and without its log the latest
        // commits are missing. Companions that the source lacks are skipped but not removed at the
        // target, which is why PutInPlace clears the target first.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            if (std::filesystem::exists(from.string() + suffix)) {
                WriteFile(to.string() + suffix, ReadFile(from.string() + suffix));
            }
        }
    }

    /// Fails the request at each of its writes in turn, looking at what a kill there would leave; then lets it through.
    Result ExpectAllOrNothing(std::string_view name, const std::function<Result()>& request) {
        // These are taken once, ahead of the loop, since each failed try must bring the save back
        // to this same state. The result that is returned comes from the single try that went
        // through, so a caller can go on with it, as the tests do with a started level.
        const Path file = save().path();
        const std::string rowsBefore = save().Dump();
        const std::string bytesBefore = ReadFile(file);
        // With a cache of one page a transaction reaches the file before its commit, so that what a kill leaves has a
        // journal to roll back.
        connection().database().Query("PRAGMA cache_size = 1");
        // For a request of three writes, passes 1 to 3 fail at that write, and in pass 4 the count
        // stops at 3, below 4, so nothing was thrown and the request must have been granted. There
        // is no upper bound: a request whose number of writes grew with each try would not end the
        // loop.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(Concat(name, ", write ", failing));
            const TempFolder remains;
            int writes = 0;
            // The copy is taken before the throw, because the throw makes the request roll back,
            // after which the disk no longer shows what a kill would have left.
            connection().database().setWriteHook([&] {
                if (++writes == failing) {
                    CopyWithCompanions(file, remains / "killed");
                    throw DatabaseException("disk full");
                }
            });
            const Result result = request();
            // The hook refers to locals of this pass, so it has to go before they do. Taking it
            // off here also keeps the dump and the later passes out of the count.
            connection().database().setWriteHook(nullptr);
            if (writes < failing) {
                EXPECT_GRANTED(result);
                // A request that changes no row fails here. Requests that may leave the save alone
                // belong in ExpectUntouched.
                EXPECT_NE(save().Dump(), rowsBefore);
                return result;
            }
            EXPECT_TRUE(result.error());
            // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole database
            // files as EXPECT_EQ would.
            EXPECT_TRUE(ReadFile(file) == bytesBefore);
            // Opening the copy lets SQLite roll back the journal that was copied beside it, as it
            // would at the next start. The rows are compared and not the bytes, since the copy was
            // caught in the middle of a transaction.
            EXPECT_EQ(SaveFile(remains / "killed").Dump(), rowsBefore);
        }
    }

    /// A request that writes nothing that it keeps, a refusal above all, leaves the file as it was, byte for byte.
    Result ExpectUntouched(std::string_view name, const std::function<Result()>& request) {
        // The text of the request names the failing case, since the checks below sit on the same
        // lines for all callers.
        SCOPED_TRACE(name);
        const std::string bytesBefore = ReadFile(save().path());
        const Result result = request();
        EXPECT_TRUE(ReadFile(save().path()) == bytesBefore);
        return result;
    }

    /// Fails the making of the tables at each of its writes in turn, and starts the game on what a kill there would
    /// leave, which must hold all that was stored in whole tables; then lets the making through.
    void ExpectTablesAllOrNothing() {
        // Called either with no save at all or with one that lacks tables. In both cases the
        // reference is made by opening a copy without trouble, and each interrupted opening has to
        // end in the same rows and the same layout.
        const Path file = save().path();
        // An empty file is an empty save, as a missing one is.
        const auto bytesOf = [&] { return std::filesystem::exists(file) ? ReadFile(file) : std::string(); };
        // Taken before the first opening, so that a later pass which leaves a half-made or an
        // empty file where there was something else is noticed.
        const std::string bytesBefore = bytesOf();
        // One copy is the starting state to which each pass returns; the other is opened once
        // below to show the outcome. With no file yet, both folders stay empty, and the later
        // PutInPlace from the first then merely deletes the save.
        const TempFolder before, untroubled;
        CopyWithCompanions(file, before / "save");
        CopyWithCompanions(file, untroubled / "save");
        { const SaveDatabase made(untroubled / "save"); }
        // Read after the block above has closed its connection, so that the finished tables are in
        // the file.
        const std::string rows = SaveFile(untroubled / "save").Dump();
        const std::string layout = Layout(SaveFile(untroubled / "save"));

        // Ends in the same way as ExpectAllOrNothing, at the first pass whose opening has fewer
        // writes than the number to fail.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(Concat("write ", failing));
            const TempFolder remains;
            int writes = 0;
            try {
                // The function handed to the constructor sets the hook before the tables are
                // written; setting it on the finished object would be too late, as the writes in
                // question happen while it is being constructed. The exception leaves through the
                // constructor, so no connection stays behind.
                const SaveDatabase opened(file, [&](Database& database) {
                    // As in the requests: the transaction reaches the file before its commit.
                    database.Query("PRAGMA cache_size = 1");
                    database.setWriteHook([&] {
                        if (++writes == failing) {
                            CopyWithCompanions(file, remains / "killed");
                            throw DatabaseException("disk full");
                        }
                    });
                });
            } catch (const DatabaseException&) {
            }
            // Reached without a throw, so the file now holds the tables made in one run, and they
            // must match those of the untroubled copy.
            if (writes < failing) {
                EXPECT_EQ(save().Dump(), rows);
                EXPECT_EQ(Layout(save()), layout);
                return;
            }
            EXPECT_TRUE(bytesOf() == bytesBefore);

            // From here the pass plays the next start: the remains of the kill take the place of
            // the save, and a normal connection has to finish the work on them.
            PutInPlace(remains / "killed", file);
            EXPECT_GRANTED(Connect());
            EXPECT_EQ(save().Dump(), rows);
            EXPECT_EQ(Layout(save()), layout);
            Kill();
            // The connection just checked has completed the tables. Without going back to the
            // first state, the next pass would find them made and would not meet the write it is
            // to fail.
            PutInPlace(before / "save", file);
        }
    }

    /// Replaces the save and its companions with those of another file, as far as it has them.
    static void PutInPlace(const Path& from, const Path& to) {
        // Old companions must go first. A journal or log left from the previous save, lying beside
        // the new file under the right name, could be applied to a database it does not belong to.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::remove(to.string() + suffix);
        }
        CopyWithCompanions(from, to);
    }

    /// The names of the save and its companions that lie directly in the folder.
    static std::vector<std::string> SaveFilesIn(const Path& folder) {
        // A folder that does not exist gives an empty list through the error code instead of a
        // throw, so that folders never written to count as holding no save. The match is by prefix
        // and so takes in the journal, the log and the shared memory; sorting lets tests compare
        // with a fixed list.
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
            if (std::string name = entry.path().filename().string(); name.starts_with(SaveDatabase::kFileName)) {
                names.push_back(std::move(name));
            }
        }
        std::ranges::sort(names);
        return names;
    }

    /// Leaves in one folder the save files that lie in another.
    static void ReplaceSaveFiles(const Path& from, const Path& to) {
        // The names are gathered before the first removal, so the folder is not changed while it
        // is being iterated. When the source is empty or missing, the target simply ends without
        // save files.
        for (const std::string& name : SaveFilesIn(to)) {
            std::filesystem::remove(to / name);
        }
        for (const std::string& name : SaveFilesIn(from)) {
            WriteFile(to / name, ReadFile(from / name));
        }
    }

    // The place of the save of an older install, as opposed to save(), which lies in the internal
    // folder. Tests put a file here to make a start choose between the two or move one.
    Path persistentFile() { return CurrentDevice().persistentDataPath() / SaveDatabase::kFileName; }
    IPlayerPrefs& prefs() { return container().Shared<IPlayerPrefs>(); }
};

// The request is passed unevaluated, wrapped in a lambda, because it is made again for each write
// that fails. Its arguments are therefore evaluated anew each time, with the locals they name as
// they stand then.
#define ALL_OR_NOTHING(request) ExpectAllOrNothing(#request, [&] { return request; })
#define UNTOUCHED(request) ExpectUntouched(#request, [&] { return request; })

// Walks one player through the requests in an order in which each has something to change, as
// ExpectAllOrNothing demands: the investigation, for one, is started before its actions are taken.
TEST_F(Saving, EveryRequestIsStoredWholeOrNotAtAll) {
    // Set before the connection, so that the profile made by the authentication starts with it.
    options.startCash = 5000;
    Connect();
    IAuthService& auth = container().Shared<IAuthService>();

    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    ALL_OR_NOTHING(Buy("calverin.booster.bombs"));
    ALL_OR_NOTHING(Checkout("calverin.coins.pack_1", "t"));
    for (const FinishGameReason reason : {FinishGameReason::Complete, FinishGameReason::Fail}) {
        // The result of the granted try carries the data of the attempt that Finish needs, so each
        // reason ends an attempt of its own.
        const Result started = ALL_OR_NOTHING(StartLevel(1, {BoosterType::Bombs}));
        ALL_OR_NOTHING(Finish(started, reason));
    }
    // Left open on purpose: the next authentication then finds an attempt that was not finished
    // and has something to store.
    StartLevel(2, {BoosterType::Bombs});
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationStarting));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationStarted));
    ALL_OR_NOTHING(Game(&IGameService::DoAction, 1, 0, 1));
    ALL_OR_NOTHING(Game(&IGameService::StartTimer, 1, 0));
    ALL_OR_NOTHING(Game(&IGameService::SpeedUpTimer, 1, 0, "t"));
    ALL_OR_NOTHING(Game(&IGameService::ActionCompleted, 1, 0, false));
    ALL_OR_NOTHING(Game(&IGameService::ActionCompleted, 1, 1, true));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationCompleted));
    ALL_OR_NOTHING(Game(&IGameService::NextChapter));
    ALL_OR_NOTHING(Game(&IGameService::SetPlayerUnlockedBooster, BoosterType::Hammer));
    ALL_OR_NOTHING(Game(&IGameService::UseBooster, BoosterType::Hammer));
    ALL_OR_NOTHING(Game(&IGameService::TakeDailyBonus));
    ALL_OR_NOTHING(Game(&IGameService::ActivateEnigma));
    ALL_OR_NOTHING(Game(&IGameService::AnswerEnigma, 2));
    ALL_OR_NOTHING(Game(&IGameService::SetMouseName, "Pip"));
    ALL_OR_NOTHING(Game(&IGameService::SetNotifyEnabled, true));
    ALL_OR_NOTHING(Game(&IGameService::SetIntroShowed));
    ALL_OR_NOTHING(Game(&IGameService::AppRate, 4));
    ALL_OR_NOTHING(Game(&IGameService::AppRateShowed));
    ALL_OR_NOTHING(Game(&IGameService::CompleteTutorial, "swap"));
    ALL_OR_NOTHING(Game(&IGameService::SetCustomizableObjectState, "office", "lamp", 1));
    ALL_OR_NOTHING(Game(&IGameService::StoreGameClock, GameClockReading{1, 2, 3, "boot"}));

    // No failed try has leaked into a later request through the row cache.
    const PlayerData player = save().player();
    // Bombs cost 900, the coin pack brings 1000, the won level 50 and the daily bonus 500; with
    // the other two gains the sum is 6750. As each request failed several times before it passed,
    // a single try that had kept its coins or its price would show as a different total.
    EXPECT_EQ(player.cash, 5000 - 900 + 1000 + 50 + 1000 + 500 + 100);
    EXPECT_EQ(Concat(player.level, " ", player.stars, " ", player.lives), "1 0 3");
}

// Takes the branches that the test above does not reach, by setting the player, the clock or the
// open attempts up just before the request.
TEST_F(Saving, EveryOtherWayThroughARequestIsStoredWholeOrNotAtAll) {
    Connect();
    IAuthService& auth = container().Shared<IAuthService>();
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    // Moves the time on between two otherwise equal authentications, since the second, too, has to
    // change a row to count as stored.
    JumpClock(TimeSpan::FromMinutes(1));
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));

    // Two attempts left open, the newer with a booster; then one left open without lives.
    save().SetBoosters(BoosterType::Hammer, 9);
    StartLevel(1);
    StartLevel(2, {BoosterType::Hammer});
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    StartLevel(3, {BoosterType::Hammer});
    EditPlayer([&](PlayerData& player) {
        player.lives = 0;
        player.livesRestore = now() + TimeSpan::FromHours(1);
    });
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));

    // Lives that have come due are stored by the request that finds them, here together with a refusal.
    EditPlayer([&](PlayerData& player) {
        player.lives = 1;
        player.livesRestore = now() - TimeSpan::FromMinutes(10);
    });
    EXPECT_REFUSED(UNTOUCHED(Buy("calverin.booster.explosive")), NOT_ENOUGH_MONEY);
    // Enough coins for the purchases that follow, after the refusal for want of money has been
    // seen.
    EditPlayer([](PlayerData& player) { player.cash = 10000; });
    ALL_OR_NOTHING(Buy("calverin.lives.restore"));
    ALL_OR_NOTHING(Buy("calverin.add_moves.pack_3"));
    ALL_OR_NOTHING(Buy("calverin.actions.speed_up", 250));
    ALL_OR_NOTHING(Checkout("calverin.lives.unlimited", "u"));
    // The transaction "u" was stored by the call above, so the same id is answered as a repeat,
    // and neither the grant nor the record is written a second time.
    EXPECT_TRUE(UNTOUCHED(Checkout("calverin.lives.unlimited", "u"))
                    .data()
                    .As<CheckoutPurchasedProductResponseData>()
                    .isRepeat);

    // Each reason needs a fresh attempt, since Finish closes the one it is given. The start is not
    // itself under test here.
    for (const FinishGameReason reason :
         {FinishGameReason::Interrupt, FinishGameReason::NotPlayed, FinishGameReason::OutOfMoves}) {
        const Result started = StartLevel(4, {BoosterType::Hammer});
        ALL_OR_NOTHING(Finish(started, reason));
    }
    // The clock moves a day after each bonus, so the five passes take the bonuses of five
    // successive days and each has something to store.
    for (int day = 1; day <= 5; ++day) {
        ALL_OR_NOTHING(Game(&IGameService::TakeDailyBonus));
        JumpClock(TimeSpan::FromDays(1));
    }
    ALL_OR_NOTHING(Game(&IGameService::ActivateEnigma));
    ALL_OR_NOTHING(Game(&IGameService::AnswerEnigma, 1));
    UNTOUCHED(Ask(info(), &IInfoService::LoadSavedGame));

    // The console's own writes.
    ISQLiteTableTaskFactory& tables = container().Shared<ISQLiteTableTaskFactory>();
    const std::vector<KeyValueData> params = {{"stars", "9"}, {"level", "4"}};
    // These tasks are made directly from the table factory and not by an end point. Outcome and
    // Await turn each into a plain Result, so that they go through the same loop as the requests.
    ALL_OR_NOTHING(Await(Outcome(tables.CreateSavePlayerParams(params))));
    const InventoryItemData explosive = {InventoryItemType::Booster, ToNumber(BoosterType::Explosive), 7};
    ALL_OR_NOTHING(Await(Outcome(tables.CreateSaveInventoryItemData(explosive))));
}

TEST_F(Saving, AKillWhileTheTablesAreMadeLeavesASaveThatTheNextStartOpens) {
    // With no save on the disk yet, the bytes before are empty, and after a failed making the file
    // must be missing or empty again.
    ExpectTablesAllOrNothing();
    // The tables left by the last pass also have to carry a whole start, with the making of a
    // profile.
    EXPECT_GRANTED(Start());
}

TEST_F(Saving, AKillWhileTheTablesOfAnOldSaveAreExtendedLosesNothingAndTheNextStartEndsTheWork) {
    {
        // Written through the bare Database, because SaveDatabase would create the present tables
        // at once. The games' table lacks its later columns, and several tables and indexes are
        // missing altogether. The block closes the connection before the file is copied.
        Database old(save().path());
        for (const char* statement : {
                 "CREATE TABLE settings (key varchar primary key not null, value varchar)",
                 "CREATE TABLE player_param (key varchar primary key not null, value varchar)",
                 "INSERT INTO player_param VALUES ('created', '2020-05-06 07:08:09'), ('level', '12'), ('cash', '340')",
                 "CREATE TABLE player_game (id integer primary key autoincrement not null, level integer, "
                 "levelStarted bigint)",
                 "INSERT INTO player_game (level, levelStarted) VALUES (11, 5), (12, 6)",
                 "CREATE TABLE tutorial_complete (tutorialId varchar, finished bigint)",
                 "INSERT INTO tutorial_complete VALUES ('swap', 7)",
             }) {
            old.Write(statement);
        }
        // The rest of the profile, which its first start wrote whole.
        for (const KeyValueData& entry : PlayerData().GetKeyValueRecords()) {
            // OR IGNORE keeps the values inserted above for the keys that are already there, so
            // level 12 and cash 340 survive while the defaults fill in the rest.
            old.Write("INSERT OR IGNORE INTO player_param VALUES (?, ?)", {entry.key, entry.value});
        }
    }
    ExpectTablesAllOrNothing();

    const TempFolder fresh;
    { const SaveDatabase made(fresh / "save"); }
    // The comparison is with a save made from nothing, so that an extended save does not differ
    // from a new one in its tables, columns or indexes.
    EXPECT_EQ(Layout(save()), Layout(SaveFile(fresh / "save")));
    // The old rows keep their values and have null in a column that was added later.
    EXPECT_EQ(save().Rows("SELECT level, levelStarted, reason FROM player_game"), "11|5|null\n12|6|null");
    EXPECT_EQ(Concat(save().player().level, " ", save().player().cash), "12 340");
}

TEST_F(Saving, RequestsOfAllEndPointsRunInTheOrderOfTheCallsWhateverTheirCallbacksDo) {
    Start();
    std::vector<std::thread::id> writers;
    // Runs wherever the write is made, so the ids gathered show on which threads the save is
    // written. They are read below after the save has answered and the hook is gone.
    connection().database().setWriteHook([&] { writers.push_back(std::this_thread::get_id()); });
    std::string order;
    // Announces the error that the throwing callback causes, so that its message does not fail the
    // test.
    ExpectError("a broken callback");
    game().TakeDailyBonus([&] {
        order += "a";
        // Asked for from inside a callback, so it joins the queue when b and c are already waiting
        // and is answered after them, which gives the d at the end of "pabcd". The throw in the
        // next line must not stop the requests that follow.
        game().SetIntroShowed([&] { order += "d"; });
        throw InvalidOperationException("a broken callback");
    });
    game().TakeDailyBonus([&] { order += "b"; });
    shop().CheckoutPurchasedProduct("calverin.coins.pack_1", "t", [&] { order += "c"; });
    info().LoadProducts(PurchaseItemType::Booster, [&] { order += "p"; });
    // The products need no write and are answered within the call; the requests to the save are
    // still under way at this point.
    EXPECT_EQ(order, "p") << "the save answers on a later frame";
    StepUntil([&] { return order.size() == 5; });
    EXPECT_EQ(order, "pabcd");
    connection().database().setWriteHook(nullptr);
    // No write may come from the thread of the test, which is the one that steps the frames. The
    // check that there were any writes at all keeps this one from passing on an empty list.
    EXPECT_THAT(writers, testing::Not(testing::Contains(std::this_thread::get_id())));
    EXPECT_FALSE(writers.empty());
    EXPECT_EQ(Stored("cash"), "2500");

    const Outcome running, waiting;
    game().AppRate(1, running.callback());
    game().AppRate(2, waiting.callback());
    // Disposal treats the two requests differently: the one that had begun is told that it was
    // interrupted, and the one still in the queue is not called back.
    game().Dispose();
    Step(3);
    EXPECT_TRUE(ErrorExtension::IsTaskInterrupted(running.error()));
    EXPECT_FALSE(waiting.isDone());
}

/// The player who is told of a fault of this device: each is kept, for the test to confirm or to give up.
class ToldFaults final : public Disposable, public IConnectionErrorHandler {
public:
    void HandleError(Ref<Error> error, DidComplete onComplete, bool) override {
        // Nothing is answered on its own: the callback is kept, so the request stays pending until
        // the test decides through Answer.
        told.push_back(std::move(error));
        answer = onComplete.Pinned();
    }
    void HandleError(Ref<Error> error, DidComplete onComplete, std::string, bool isLogError) override {
        HandleError(std::move(error), std::move(onComplete), isLogError);
    }
    // The member is emptied before the call, not after it. The call may make the request again and
    // lead to a new fault, whose callback would otherwise be wiped, and the tests wait for the
    // member to be set again.
    void Answer(const Result& result) { std::exchange(answer, nullptr)(result); }

    // All faults in the order they were told, so its size also counts how often the player was
    // asked.
    std::vector<Ref<Error>> told;
    DidComplete answer;
};

TEST_F(Saving, ARequestThatTheDeviceRefusesIsToldAndMadeAgainAtEachConfirmationUntilTheSaveTakesIt) {
    const auto faults = Make<ToldFaults>();
    // Bound before SetupSaveFaults and Start, so that the faults of the save are directed to this
    // handler.
    container().BindTo<IConnectionErrorHandler>(faults);
    SetupSaveFaults(container());
    Start();
    bool isFull = true;
    // Throws with a fault that names its kind and folder, which makes it one the player can be
    // told of. The plain exception set near the end of the test carries no such fault.
    connection().database().setWriteHook([&] {
        if (isFull) {
            throw DatabaseException("database or disk is full",
                                    {LocalFault::Kind::NoRoom, save().path().parent_path()});
        }
    });
    // The second request shows that the queue is held up: it may not overtake the first while that
    // one waits for the player.
    const Outcome kept, after;
    game().SetIntroShowed(kept.callback());
    game().AppRate(4, after.callback());
    for (int confirmation = 1; confirmation <= 2; ++confirmation) {
        StepUntil([&] { return static_cast<bool>(faults->answer); });
        ASSERT_EQ(faults->told.size(), confirmation);
        EXPECT_EQ(ErrorExtension::FindDeviceError(faults->told.back())->code(), DeviceErrorCode::NO_ROOM);
        EXPECT_FALSE(kept.isDone() || after.isDone()) << "the request, and the one after it, wait for the player";
        // Room is made while the request is still waiting, before the confirmation that makes it
        // again. The first confirmation finds the disk as full as before and leads to the second
        // telling.
        if (confirmation == 2) {
            isFull = false;
        }
        // An empty result is the player's confirmation; a result with an error, as further down,
        // gives the request up.
        faults->Answer(Result());
    }
    EXPECT_GRANTED(Await(kept));
    EXPECT_GRANTED(Await(after));
    EXPECT_EQ(Stored("introShowed"), "True");
    // The request behind the first passed without a telling of its own, since there was room by
    // the time its turn came.
    EXPECT_EQ(faults->told.size(), 2);

    // A fault that cannot be told, or a refusal of another cause, is the request's own answer.
    isFull = true;
    const Outcome givenUp;
    game().AppRate(5, givenUp.callback());
    StepUntil([&] { return static_cast<bool>(faults->answer); });
    faults->Answer(Result(Make<Error>("Tolvo.Calverin.Test", 1, "No alert")));
    // Once the alert itself has failed, the caller receives the original device fault, not the
    // error of the alert.
    EXPECT_TRUE(ErrorExtension::FindDeviceError(Await(givenUp).error()));
    connection().database().setWriteHook([] { throw DatabaseException("a constraint failed"); });
    const Result refused = Ask(game(), &IGameService::AppRate, 5);
    // Refused without a device error, so the handler is not asked and the count of the next line
    // stays at three: two for the first request and one for the one given up.
    EXPECT_TRUE(refused.error() && !ErrorExtension::FindDeviceError(refused.error()));
    EXPECT_EQ(faults->told.size(), 3);
    connection().database().setWriteHook(nullptr);
}

TEST_F(Saving, ACheckoutWaitsForAProfile) {
    // Refused both before there is a connection and after it, since connecting makes the tables
    // but no player; the profile comes with the authentication.
    EXPECT_REFUSED(Checkout("calverin.coins.pack_1", "t"), LOAD_DATA_FAILED);
    Connect();
    EXPECT_REFUSED(Checkout("calverin.coins.pack_1", "t"), LOAD_DATA_FAILED);
}

TEST_F(Saving, TheTablesHaveTheirStoredForm) {
    Connect();
    EXPECT_EQ(save().path(), SaveFile::In(engine().options().dataFolder).path());
    // An exclamation mark stands for a primary key. Grouping by rowid gives the tables in the
    // order in which they were made, so this text fixes that order too. The filter drops the
    // tables that SQLite keeps for itself, such as the one behind autoincrement.
    EXPECT_EQ(
        save().Rows("SELECT m.name, group_concat(c.name || ':' || lower(c.type) || iif(c.pk, '!', ''), ' ') "
                    "FROM sqlite_master m, pragma_table_info(m.name) c "
                    "WHERE m.name NOT LIKE 'sqlite%' GROUP BY m.rowid"),
        "settings|key:varchar! value:varchar\n"
        "player_param|key:varchar! value:varchar\n"
        "inventory_item|type:integer itemId:integer count:integer\n"
        "player_game|id:integer! level:integer levelStarted:bigint levelDifficulty:integer boosters:varchar "
        "moves:integer goals:integer reason:integer\n"
        "investigation|key:varchar! value:varchar\n"
        "investigation_active_missions|num:integer currentAction:integer actionStarted:bigint "
        "timerStarted:bigint speedUp:integer\n"
        "investigation_log|id:integer! logEntryType:integer mission:integer actionIndex:integer entryDate:bigint\n"
        "tutorial_complete|tutorialId:varchar finished:bigint\n"
        "customizable_item|locationUid:varchar objectUid:varchar state:integer");
    // The filter on the text of the statement leaves out the indexes that SQLite makes on its own
    // for primary keys, as those have no statement.
    EXPECT_EQ(
        save().Rows("SELECT m.name, group_concat(i.name) FROM sqlite_master m, pragma_index_info(m.name) i "
                    "WHERE m.sql LIKE 'CREATE UNIQUE INDEX%' GROUP BY m.rowid"),
        "type_itemId|type,itemId\ninvestigation_active_missions_num|num\ntutorial_complete_tutorialId|tutorialId\n"
        "locationUid_objectUid|locationUid,objectUid");
    // Lists the columns that refuse null, each with whether its table counts ids by autoincrement,
    // under which an id is not given out again after its row is deleted.
    EXPECT_EQ(save().Rows("SELECT m.name, c.name, m.sql LIKE '%autoincrement%' "
                          "FROM sqlite_master m, pragma_table_info(m.name) c WHERE c.\"notnull\""),
              "settings|key|0\nplayer_param|key|0\nplayer_game|id|1\ninvestigation|key|0\ninvestigation_log|id|1");

    // Enumerations by number and boosters by name; a date as its ticks, to the tick.
    Ask(container().Shared<IAuthService>(), &IAuthService::Auth);
    const Result started = StartLevel(7, {BoosterType::Rainbow, BoosterType::Hammer}, LevelDifficulty::Hard);
    Finish(started, FinishGameReason::OutOfMoves);
    const DateTime levelStarted = started.data().As<PlayerGameData>().levelStarted;
    // Makes sure that the date has a part below the second. A date on a whole second would pass
    // the comparison below even if the save rounded it.
    EXPECT_NE(levelStarted.ticks() % TimeSpan::FromSeconds(1).ticks(), 0);
    // The leading 1 says that the stored ticks equal those of the answer. After it come 2 for
    // Hard, the boosters by name in the order chosen, the moves and goals that were reported, and
    // 6 for OutOfMoves.
    EXPECT_EQ(save().Rows(Concat("SELECT levelStarted = ", levelStarted.ticks(),
                                 ", levelDifficulty, boosters, moves, goals, reason FROM player_game")),
              "1|2|Rainbow,Hammer|7|3|6");
}

TEST_F(Saving, AnOldSaveMovesToInternalStorageWithTheProgressInItsLog) {
    const TempFolder elsewhere;
    SaveFile(elsewhere / "old").CreateProfile(now());
    // Kept open to the end of the test. Closing the last connection to a database in WAL mode
    // folds the log into the file, and the copy would then no longer have its progress in the log
    // alone.
    SaveDatabase old(elsewhere / "old");
    old.database().Query("PRAGMA journal_mode = WAL");
    old.SavePlayerParams({{"level", "12"}});
    CopyWithCompanions(elsewhere / "old", persistentFile());

    EXPECT_EQ(Start().value().player.level, 12);
    EXPECT_EQ(prefs().GetInt("use_internal"), 1);
    // Read through a second Preferences on the same file, which sees what has reached the disk and
    // not what the game holds in memory.
    EXPECT_EQ(Preferences(CurrentPreferences().file()).GetInt("use_internal"), 1)
        << "as a kill right after the connection leaves the file";
    // Covers the companions as well: a log left behind in the old folder would be lost progress or
    // clutter.
    EXPECT_THAT(FilesBelow(persistentFile().parent_path()),
                testing::Not(testing::Contains(testing::StartsWith("calverin.sqlite"))));
}

/// Calls the hook before and after each move, which is one step for a kill.
class SteppingMoves final : public IFileManager {
public:
    SteppingMoves(IFileManager& files, std::function<void()> step) : _files(files), _step(std::move(step)) {}

    bool Exists(const Path& path) const override { return _files.Exists(path); }
    void Delete(const Path& path) override { _files.Delete(path); }
    void Move(const Path& sourcePath, const Path& targetPath) override {
        // One step before and one after the move, so a kill is tried with the file still in its
        // old place and with it in the new one. Existence checks and deletions pass through
        // without a step.
        _step();
        _files.Move(sourcePath, targetPath);
        _step();
    }

private:
    // Held by reference, so the wrapped manager has to outlive this object.
    IFileManager& _files;
    std::function<void()> _step;
};

TEST_F(Saving, AKillWhileAnOldSaveMovesToInternalStorageLosesNothingAndTheNextStartEndsTheMove) {
    const Path persistent = persistentFile().parent_path();
    const Path internal = save().path().parent_path();
    // What a kill leaves of the save in both folders, kept in "p" and "i", and put back.
    const auto keep = [&](const Path& to) {
        // Both folders are kept, because in the middle of the move a part of the save may lie in
        // either.
        ReplaceSaveFiles(persistent, to / "p");
        ReplaceSaveFiles(internal, to / "i");
    };
    const auto putBack = [&](const Path& from) {
        ReplaceSaveFiles(from / "p", persistent);
        ReplaceSaveFiles(from / "i", internal);
        // As before the start that the kill ended.
        prefs().DeleteKey(SaveDatabase::kUseInternalKey);
    };

    // Starts at each step of the move the save of an older install that lies in `older`, and starts again on what a
    // kill there would leave.
    const auto expectEveryKillSurvived = [&](const Path& older, const std::string& rows) {
        // The start is not really broken off: at the chosen step the folders are copied, and the
        // start then runs to its end. The copy is the state a kill would have left. Each pass
        // begins again from the same old save.
        for (int killed = 1;; ++killed) {
            SCOPED_TRACE(Concat("step ", killed));
            putBack(older);
            const TempFolder remains;
            int steps = 0;
            const auto step = [&] {
                if (++steps == killed) {
                    keep(remains.path());
                }
            };
            {
                // Steps come from two sources, the file operations that SQLite makes in the old
                // folder and the moves of the file manager, and share one counter, so kills
                // between the two kinds are covered as well.
                const SQLiteFileSteps watch(persistent, step);
                const auto files = Make<SteppingMoves>(container().Shared<IFileManager>(), step);
                // A controller of its own instead of the one in the container, so that the
                // stepping file manager can be handed to it.
                const auto controller = Make<SQLiteController>();
                controller->Setup(container().Shared<IApplicationManager>(), prefs(), *files,
                                  container().Shared<IGameClock>());
                EXPECT_GRANTED(Ask(*controller, &ISQLiteController::Connect));
                controller->Dispose();
                // Finishes the work in the background while the watch and the counters that it
                // calls still exist.
                engine().completions().FinishBackgroundWork();
            }
            Kill();
            // No step was left for this number, so the start went through undisturbed and its
            // result is checked directly.
            if (steps < killed) {
                EXPECT_EQ(save().Dump(), rows);
                // The pass that ends the loop is one more than the number of steps, so a value
                // above 3 means that at least three were seen. Without this, a move that reported
                // no steps would pass at once.
                EXPECT_GT(killed, 3) << "the move has its steps";
                return;
            }

            // The remains take the place of the finished move, and the choice of folder is
            // forgotten, so the connection has to find out by itself where the save stands.
            putBack(remains.path());
            EXPECT_GRANTED(Connect());
            EXPECT_EQ(save().Rows("PRAGMA integrity_check"), "ok");
            EXPECT_EQ(save().Dump(), rows);
            EXPECT_EQ(prefs().GetInt(SaveDatabase::kUseInternalKey), 1);
            // The second start has to finish the clearing up too: nothing of the save may stay in
            // the old folder.
            EXPECT_THAT(SaveFilesIn(persistent), testing::IsEmpty());
            Kill();
        }
    };

    {
        SCOPED_TRACE("the latest progress in the log");
        const TempFolder older, probe;
        {
            SaveFile(persistentFile()).CreateProfile(now());
            SaveDatabase old(persistentFile());
            old.database().Query("PRAGMA journal_mode = WAL");
            old.SavePlayerParams({{"level", "12"}, {"cash", "340"}});
            old.SaveInventoryItemData({InventoryItemType::Booster, ToNumber(BoosterType::Hammer), 3});
            // Copied while the connection is still open, so that the log has not yet been folded
            // into the file; the list of files checked below proves that it was there.
            keep(older.path());
            CopyWithCompanions(persistentFile(), probe / "save");
        }
        ASSERT_EQ(SaveFilesIn(older / "p"),
                  (std::vector<std::string>{"calverin.sqlite", "calverin.sqlite-shm", "calverin.sqlite-wal"}));
        // Read from a copy of its own, because opening a save with a log and closing it again
        // changes the files, and the ones in `older` must stay as the kill left them.
        const std::string rows = SaveFile(probe / "save").Dump();
        ASSERT_THAT(rows, testing::HasSubstr("level|12"));
        expectEveryKillSurvived(older.path(), rows);
    }
    {
        SCOPED_TRACE("killed in a transaction");
        const TempFolder older;
        // The folder is still empty, so this clears both places of the save, and the choice of
        // folder, of what the block above left.
        putBack(older.path());
        SaveFile(persistentFile()).CreateProfile(now());
        // Taken before the transaction: this is what must be found again, since a transaction that
        // was not committed is to vanish.
        const std::string rows = SaveFile(persistentFile()).Dump();
        {
            SaveDatabase old(persistentFile());
            old.database().Query("PRAGMA cache_size = 1");
            int writes = 0;
            old.database().setWriteHook([&] {
                // Far enough into the transaction for pages to have been written to the file, with
                // a journal beside it that can undo them. The values of 3000 characters and the
                // cache of one page are what push pages out before the commit.
                if (++writes == 20) {
                    keep(older.path());
                    throw DatabaseException("killed");
                }
            });
            EXPECT_ANY_THROW(old.InTransaction([&] {
                for (int key = 0; key < 30; ++key) {
                    old.SavePlayerParams({{"level", "12"}, {Concat("padding", key), std::string(3000, '-')}});
                }
            }));
        }
        // Proves that the kill left a journal. Without one the case would test nothing beyond a
        // plain old save.
        ASSERT_EQ(SaveFilesIn(older / "p"), (std::vector<std::string>{"calverin.sqlite", "calverin.sqlite-journal"}));
        expectEveryKillSurvived(older.path(), rows);
    }
}

TEST_F(Saving, AFirstStartWithASaveInEachFolderUsesTheInternalOneAndLeavesTheOther) {
    SaveFile(persistentFile()).CreateProfile(now());
    SaveFile(persistentFile()).SetPlayer("level", 3);
    save().CreateProfile(now());
    save().SetPlayer("level", 7);
    const std::string old = ReadFile(persistentFile());

    EXPECT_EQ(Start().value().player.level, 7);
    EXPECT_EQ(prefs().GetInt("use_internal"), 1);
    // Compared by bytes, so the save that was not chosen has not even been opened for writing.
    EXPECT_TRUE(ReadFile(persistentFile()) == old);
}

// What stands in an old save's place and is no plain file, or keeps it from being moved, is told with its place, and
// no new player starts in the internal folder: the choice of folder waits until the old save can be examined.
TEST_F(Saving, AnOldSaveThatIsNoPlainFileIsToldAndNoNewPlayerStartsOverIt) {
    const TempFolder elsewhere;
    SaveFile(elsewhere / "old").CreateProfile(now());
    SaveFile(elsewhere / "old").SetPlayer("level", 12);
    const Path old = persistentFile(), journal = old.string() + "-journal";
    const struct {
        const char* what;
        std::function<void()> make;
        Path place;
    } cases[] = {
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(old.parent_path() / "nowhere", old); },
         old},
        {"a link that leads round", [&] { std::filesystem::create_symlink(old, old); }, old},
        {"a pipe", [&] { MakePipe(old); }, old},
        {"a folder", [&] { std::filesystem::create_directories(old / "kept"); }, old},
        {"a pipe for its journal",
         [&] {
             // Here the save itself is sound and its journal is what cannot be used, so the fault
             // must name the journal and not the save.
             CopyWithCompanions(elsewhere / "old", old);
             MakePipe(journal);
         },
         journal},
    };
    for (const auto& [what, make, place] : cases) {
        // remove_all also takes away a folder with something in it, and on a link it removes the
        // link itself without following it.
        std::filesystem::remove_all(old);
        std::filesystem::remove_all(journal);
        make();
        const Ref<Error> refused = Start().error();
        ASSERT_TRUE(refused) << what;
        const Ref<Error> fault = ErrorExtension::FindDeviceError(refused);
        ASSERT_TRUE(fault) << what << ": " << ToText(refused);
        EXPECT_EQ(fault->code(), DeviceErrorCode::NOT_A_FILE) << what;
        EXPECT_THAT(fault->description(), testing::HasSubstr(place.string())) << what;
        // An empty new save in the internal folder, or a choice stored in the preferences, would
        // hide the old progress at all later starts, so neither may come of a refusal.
        EXPECT_FALSE(std::filesystem::exists(save().path())) << what;
        EXPECT_FALSE(prefs().HasKey("use_internal")) << what;
    }

    // The last case left a sound save beside a pipe. With the pipe gone, an ordinary move must
    // follow, which shows that the refusals have harmed nothing.
    std::filesystem::remove_all(journal);
    EXPECT_EQ(Start().value().player.level, 12);
    EXPECT_EQ(prefs().GetInt("use_internal"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(save().path()));
}

// An old save that is a link, as to a folder that the player keeps elsewhere, moves as a link to the same file, whether
// it names that file from its own folder or from the root; a link that leads nowhere is told, and nothing moves.
TEST_F(Saving, AnOldSaveThatIsALinkMovesAsALinkToTheSameFile) {
    // The file that the links lead to, in a folder below the old one. It is made in all three
    // cases, so the one that must fail does so because of where its link points.
    const Path old = persistentFile(), kept = old.parent_path() / "keep" / SaveDatabase::kFileName;
    const struct {
        const char* what;
        Path leadsTo;
        bool isKept;
    } cases[] = {
        {"a relative link", Path("keep") / SaveDatabase::kFileName, true},
        {"an absolute link", kept, true},
        {"a relative link that leads nowhere", Path("elsewhere") / SaveDatabase::kFileName, false},
    };
    for (const auto& [what, leadsTo, isKept] : cases) {
        Kill();
        std::filesystem::remove(save().path());
        std::filesystem::remove(old);
        // Each pass starts from no save, no link and no choice of folder, whatever the pass before
        // it moved.
        std::filesystem::remove(kept);
        prefs().DeleteKey(SaveDatabase::kUseInternalKey);
        SaveFile(kept).CreateProfile(now());
        SaveFile(kept).SetPlayer("level", 12);
        std::filesystem::create_symlink(leadsTo, old);

        const ResultOf<AuthResponseData> started = Start();
        if (!isKept) {
            const Ref<Error> fault = started.error() ? ErrorExtension::FindDeviceError(started.error()) : nullptr;
            ASSERT_TRUE(fault) << what;
            EXPECT_EQ(fault->code(), DeviceErrorCode::NOT_A_FILE) << what;
            EXPECT_TRUE(std::filesystem::is_symlink(old)) << what;
            // symlink_status looks at the link itself. A plain exists follows it and would call a
            // link that leads nowhere absent, so a link moved by mistake would go unnoticed.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(save().path()))) << what;
            continue;
        }
        ASSERT_FALSE(started.error()) << what << ": " << ToText(started.error());
        EXPECT_EQ(started.value().player.level, 12) << what;
        EXPECT_EQ(prefs().GetInt(SaveDatabase::kUseInternalKey), 1) << what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(old))) << what;
        // A relative link is resolved from the folder it lies in, so one moved unchanged would
        // point below the internal folder. Comparing the resolved paths shows that it still leads
        // to the same file.
        EXPECT_EQ(std::filesystem::canonical(save().path()), std::filesystem::canonical(kept)) << what;
        // A further start opens the save through the moved link, now with the folder already
        // chosen.
        EXPECT_EQ(Restart().value().player.level, 12) << what;
    }
}

// A file where the internal folder belongs is told on a start whose preferences name no folder, as on any other: a new
// save beside it would hide for good the one that the folder holds once it is put back.
TEST_F(Saving, AFileInThePlaceOfTheInternalFolderIsToldOnAFirstStartToo) {
    save().CreateProfile(now());
    save().SetPlayer("level", 5);
    const Path internal = save().path().parent_path(), aside = internal.string() + ".aside";
    // The folder is set aside with its save, and a file takes its name, so nothing can be opened
    // or made below that path.
    std::filesystem::rename(internal, aside);
    WriteFile(internal, "");

    const Ref<Error> refused = Start().error();
    ASSERT_TRUE(refused);
    const Ref<Error> fault = ErrorExtension::FindDeviceError(refused);
    ASSERT_TRUE(fault) << ToText(refused);
    EXPECT_EQ(fault->code(), DeviceErrorCode::NOT_A_FOLDER);
    EXPECT_THAT(fault->description(), testing::HasSubstr(internal.string()));
    // No new save may appear in the other folder either, as the choice stored with it would
    // outlast the fault.
    EXPECT_FALSE(std::filesystem::exists(persistentFile()));
    EXPECT_FALSE(prefs().HasKey(SaveDatabase::kUseInternalKey));

    std::filesystem::remove(internal);
    std::filesystem::rename(aside, internal);
    EXPECT_EQ(Start().value().player.level, 5);
    EXPECT_EQ(prefs().GetInt(SaveDatabase::kUseInternalKey), 1);
}

// A save that leaves its place while the game runs, or is emptied or written over there, refuses each step of play that
// writes and finds it so, naming the file, and is left as it lies: what the game holds is more than the file there,
// also when the copy over it has been through more commits elsewhere. Once the save is back, the step is stored once.
// A copy of the save as the game left it counts as the save.
TEST_F(Saving, ASaveThatIsNoLongerInItsPlaceRefusesUntilItIsBack) {
    using std::filesystem::rename;
    const struct {
        const char* what;
        // The first function spoils the save while the game holds it open, the second brings it
        // back. Some do so by renaming, which puts another file at the path, and some by writing
        // in place, which changes the very file that the connection has open.
        std::function<void(const Path&file, const Path&older, const Path&aside)> make, mend;
        int code;
    } changes[] = {
        {"moved away", [](const Path& file, const Path&, const Path& aside) { rename(file, aside); },
         [](const Path& file, const Path&, const Path& aside) { rename(aside, file); }, DeviceErrorCode::SAVE_GONE},
        {"removed, a copy kept",
         [](const Path& file, const Path&, const Path& aside) {
             // Copied and then removed, so what is moved back later is a different file with the
             // same content. It has to be accepted as the save all the same.
             std::filesystem::copy_file(file, aside);
             std::filesystem::remove(file);
         },
         [](const Path& file, const Path&, const Path& aside) { rename(aside, file); }, DeviceErrorCode::SAVE_GONE},
        {"emptied",
         [](const Path& file, const Path&, const Path& aside) {
             std::filesystem::copy_file(file, aside);
             WriteInPlace(file, "");
         },
         [](const Path& file, const Path&, const Path& aside) { WriteInPlace(file, ReadFile(aside)); },
         DeviceErrorCode::SAVE_REPLACED},
        {"an older copy moved over it",
         [](const Path& file, const Path& older, const Path& aside) {
             rename(file, aside);
             rename(older, file);
         },
         [](const Path& file, const Path&, const Path& aside) { rename(aside, file); }, DeviceErrorCode::SAVE_REPLACED},
        {"an older copy written over it",
         [](const Path& file, const Path& older, const Path& aside) {
             std::filesystem::copy_file(file, aside);
             WriteInPlace(file, ReadFile(older));
         },
         [](const Path& file, const Path&, const Path& aside) { WriteInPlace(file, ReadFile(aside)); },
         DeviceErrorCode::SAVE_REPLACED},
        {"an older copy taken further elsewhere written over it",
         [](const Path& file, const Path& older, const Path& aside) {
             std::filesystem::copy_file(file, aside);
             // Through SQLite, as a database tool would, past the count of the save's own commits.
             for (int commit = 1; commit <= 20; ++commit) {
                 SaveFile(older).Rows(
                     Concat("INSERT INTO settings (key, value) VALUES ('elsewhere ", commit, "', '')"));
             }
             WriteInPlace(file, ReadFile(older));
         },
         [](const Path& file, const Path&, const Path& aside) { WriteInPlace(file, ReadFile(aside)); },
         DeviceErrorCode::SAVE_REPLACED},
        {"marked as of a later format",
         [](const Path& file, const Path&, const Path&) { WriteInPlace(file, "\3", 18, false); },
         [](const Path& file, const Path&, const Path&) { WriteInPlace(file, "\1", 18, false); },
         DeviceErrorCode::SAVE_OF_LATER_FORMAT},
    };
    // Each step of play that writes, made on a player of level 5 with 5000 coins, 3 stars and two hammers, who has seen
    // the intro since the older copy was made, and whose level 6 has begun where `isInLevel`; and what it stores, as
    // the rows of a query.
    const struct {
        const char* what;
        // Ending a level needs an attempt that began before the save was spoiled, since the start
        // itself writes and would be refused.
        bool isInLevel;
        std::function<Result(const Result& started)> request;
        const char* query;
        // The rows as text, columns parted by a bar and rows by a line break. They show a single
        // execution: a purchase leaves 5000 - 900 = 4100 coins, where a refused try that had been
        // kept would have left fewer.
        const char* stored;
    } steps[] = {
        {"a level's start", false, [&](const Result&) { return StartLevel(6); },
         "SELECT level, reason FROM player_game", "6|0"},
        {"a level's end", true, [&](const Result& started) { return Finish(started, FinishGameReason::Complete); },
         "SELECT value FROM player_param WHERE key IN ('level', 'cash') ORDER BY key", "5050\n6"},
        {"a purchase with coins", false, [&](const Result&) { return Buy("calverin.booster.bombs"); },
         "SELECT (SELECT value FROM player_param WHERE key = 'cash'), count FROM inventory_item WHERE itemId = 3",
         "4100|3"},
        {"a store purchase", false, [&](const Result&) { return Checkout("calverin.coins.pack_1", "t"); },
         "SELECT value FROM player_param WHERE key IN ('cash', 'hasRealTransaction') "
         "UNION ALL SELECT key FROM settings WHERE key LIKE 'transaction:%'",
         "6000\nTrue\ntransaction:t"},
        {"a booster's use", false, [&](const Result&) { return Game(&IGameService::UseBooster, BoosterType::Hammer); },
         "SELECT count FROM inventory_item WHERE itemId = 4", "1"},
        {"the investigation's start", false, [&](const Result&) { return Game(&IGameService::InvestigationStarting); },
         "SELECT value FROM investigation WHERE key = 'currentState'", "Starting"},
        {"an action of the investigation", false,
         [&](const Result&) {
             const Result begun = Game(&IGameService::InvestigationStarting);
             // While the save is away the first request is already refused, and its error is the
             // answer. Once the save is back, both requests run in one go.
             return begun.error() ? begun : Game(&IGameService::DoAction, 1, 0, 1);
         },
         "SELECT 'mission', num, currentAction FROM investigation_active_missions "
         "UNION ALL SELECT 'log', mission, logEntryType FROM investigation_log "
         "UNION ALL SELECT 'stars', value, '' FROM player_param WHERE key = 'stars'",
         "mission|1|0\nlog|1|3\nstars|2|"},
        {"the daily bonus", false, [&](const Result&) { return Game(&IGameService::TakeDailyBonus); },
         "SELECT value FROM player_param WHERE key IN ('cash', 'dailyBonusReceivedDay') ORDER BY key", "5500\n1"},
        {"a tutorial's end", false, [&](const Result&) { return Game(&IGameService::CompleteTutorial, "swap"); },
         "SELECT tutorialId FROM tutorial_complete", "swap"},
        {"an object's look", false,
         [&](const Result&) { return Game(&IGameService::SetCustomizableObjectState, "office", "lamp", 1); },
         "SELECT locationUid, objectUid, state FROM customizable_item", "office|lamp|1"},
        {"the game clock", false,
         [&](const Result&) {
             return Game(&IGameService::StoreGameClock, GameClockReading{1, 2, 3, "boot"});
         },
         "SELECT value FROM settings WHERE key = 'gameClock'", "1 2 3 boot"},
        {"the player's name", false, [&](const Result&) { return Game(&IGameService::SetMouseName, "Pip"); },
         "SELECT value FROM player_param WHERE key = 'mouseName'", "Pip"},
    };
    // Each change meets each step on a save and a game of their own, because one pass leaves both
    // altered.
    for (const auto& [what, make, mend, code] : changes) {
        for (const auto& [step, isInLevel, request, query, stored] : steps) {
            SCOPED_TRACE(Concat(what, ", ", step));
            const TempFolder elsewhere;
            const Path file = save().path(), older = elsewhere / "older", aside = elsewhere / "aside";
            Kill();
            std::filesystem::remove(file);
            save().CreateProfile(now());
            save().SetPlayer("level", 5);
            save().SetPlayer("cash", 5000);
            save().SetPlayer("stars", 3);
            save().SetBoosters(BoosterType::Hammer, 2);
            Start();
            // Copied while the game runs, but before the next request commits, so the copy is a
            // valid save of the same player that lies behind by that commit.
            std::filesystem::copy_file(file, older);
            // What makes the copy older than the save.
            EXPECT_GRANTED(Game(&IGameService::SetIntroShowed));
            const Result started = isInLevel ? StartLevel(6) : Result();
            ASSERT_FALSE(started.error()) << ToText(started.error());

            make(file, older, aside);
            // A missing file reads as "none", so that it differs from an emptied one.
            const auto lying = [&] { return std::filesystem::exists(file) ? ReadFile(file) : std::string("none"); };
            const std::string left = lying();
            // Asked twice, as a first refusal could leave the connection in a state in which the
            // next request would write over what lies there, or store it in a file that no longer
            // has a name.
            for (int attempt = 1; attempt <= 2; ++attempt) {
                const Result refused = request(started);
                const Ref<Error> fault = refused.error() ? ErrorExtension::FindDeviceError(refused.error()) : nullptr;
                ASSERT_TRUE(fault) << attempt << ": " << ToText(refused.error());
                EXPECT_EQ(fault->code(), code) << attempt;
                EXPECT_THAT(fault->description(), testing::HasSubstr(file.string())) << attempt;
                EXPECT_TRUE(lying() == left) << attempt;
            }

            mend(file, older, aside);
            // The same request with the same attempt, now granted. Neither refusal may have used
            // it up or left anything of it in memory.
            EXPECT_GRANTED(request(started));
            EXPECT_EQ(save().Rows(query), stored);
            EXPECT_GRANTED(Restart());
        }
    }
}

// A program that writes to the save through SQLite while the game runs, as a database tool does, takes it further:
// the next request goes on from what it wrote, as a start would find it. A file that is no save put in its place is
// told damaged at once.
TEST_F(Saving, ASaveChangedThroughSQLiteOrDamagedWhileTheGameRunsIsWhatTheNextRequestFinds) {
    save().CreateProfile(now());
    save().SetPlayer("level", 5);
    Start();
    // Written through a connection of the test's own while the game keeps its own open, just as
    // another program would.
    save().SetPlayer("cash", 777);
    const Result started = StartLevel(6);
    EXPECT_GRANTED(Finish(started, FinishGameReason::Complete));
    EXPECT_EQ(Stored("level"), "6");
    // The reward is added to the 777 from outside. Had the game gone on from the row it held in
    // memory, the foreign change would have been lost.
    EXPECT_GT(std::stoi(Stored("cash")), 777);

    // A table dropped is made anew, as a start would make it.
    save().SetPlayer("cash", 5000);
    save().Rows("DROP TABLE inventory_item");
    EXPECT_GRANTED(Buy("calverin.booster.bombs"));
    EXPECT_EQ(save().Rows("SELECT itemId, count FROM inventory_item"), "3|3");

    // A view in a table's place is none that the game made.
    save().Rows("ALTER TABLE customizable_item RENAME TO kept");
    save().Rows("CREATE VIEW customizable_item AS SELECT * FROM kept");
    const Result viewed = Game(&IGameService::SetCustomizableObjectState, "office", "lamp", 1);
    const Ref<Error> notATable = viewed.error() ? ErrorExtension::FindDeviceError(viewed.error()) : nullptr;
    ASSERT_TRUE(notATable) << ToText(viewed.error());
    EXPECT_EQ(notATable->code(), DeviceErrorCode::DAMAGED_SAVE);
    save().Rows("DROP VIEW customizable_item");
    save().Rows("ALTER TABLE kept RENAME TO customizable_item");

    const Path backup = save().path().string() + ".backup";
    WriteFile(backup, std::string(4096, 'x'));
    // Renamed over the save, so the path now names another file while the open connection still
    // holds the old one. The next request has to look at the path to notice.
    std::filesystem::rename(backup, save().path());
    const Result damaged = Game(&IGameService::AppRate, 4);
    const Ref<Error> fault = damaged.error() ? ErrorExtension::FindDeviceError(damaged.error()) : nullptr;
    ASSERT_TRUE(fault) << ToText(damaged.error());
    EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED_SAVE);
}

// SQLite would open a save of a later format for reading alone, and take one that it may not even read for no
// database: either is told as of a later format, with the file, at each start, and left as it is, since a later version
// of the game reads it.
TEST_F(Saving, ASaveOfALaterFormatIsToldAsSuchAtEachStart) {
    const struct {
        // An offset in the header of an SQLite file. The byte at 18 tells which format a program
        // must know to write it, the one at 19 which it must know to read it; both are 1 for a
        // rollback journal and 2 for WAL, so the 3 written below is beyond what SQLite knows.
        std::size_t at;
        int code;
        const char* description;
    } cases[] = {
        {18, DeviceErrorCode::SAVE_OF_LATER_FORMAT, "Of a later format, which may only be read: "},
        {19, DeviceErrorCode::SAVE_OF_UNREADABLE_FORMAT, "Of a later format, which may not be read: "},
    };
    for (const auto& [at, code, description] : cases) {
        SCOPED_TRACE(at);
        Kill();
        std::filesystem::remove(save().path());
        save().CreateProfile(now());
        save().SetPlayer("level", 9);
        WriteInPlace(save().path(), "\3", at, false);
        // Taken after the mark has been set, so that opening for a look must not change a single
        // byte.
        const std::string marked = ReadFile(save().path());
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const Ref<Error> refused = Start().error();
            const Ref<Error> fault = refused ? ErrorExtension::FindDeviceError(refused) : nullptr;
            ASSERT_TRUE(fault) << attempt << ": " << ToText(refused);
            EXPECT_EQ(fault->code(), code) << attempt;
            EXPECT_EQ(fault->description(), description + save().path().string()) << attempt;
            EXPECT_TRUE(ReadFile(save().path()) == marked) << attempt;
        }
        // Sets the byte back to the common value. The start then finds level 9, which shows that
        // the refused starts have not touched the player.
        WriteInPlace(save().path(), "\1", at, false);
        EXPECT_EQ(Start().value().player.level, 9);
    }
}

TEST_F(Saving, TheChoiceOfFolderIsNeverRevised) {
    SaveFile(persistentFile()).CreateProfile(now());
    // The choice names the old folder, so the old save is used where it lies and nothing is made
    // in the internal one.
    prefs().SetInt("use_internal", 0);
    EXPECT_FALSE(Start().value().isNewUser);
    EXPECT_FALSE(std::filesystem::exists(save().path()));
}

/// A phone whose internal storage cannot be had.
class WithoutInternalStorage final : public IApplicationManager {
public:
    std::string streamingAssetsPath() const override { return _real.streamingAssetsPath(); }
    std::string persistentDataPath() const override { return _real.persistentDataPath(); }
    std::string temporaryDataPath() const override { return _real.temporaryDataPath(); }
    // The one answer that matters for the test; most of the others come from the real manager, so
    // the controller finds its other paths as usual.
    std::string GetInternalPath() const override { throw IoException("no internal storage"); }
    std::string version() const override { return _real.version(); }
    RuntimePlatform platform() const override { return _real.platform(); }
    SystemLanguage systemLanguage() const override { return _real.systemLanguage(); }
    int targetFrameRate() const override { return _real.targetFrameRate(); }
    void setTargetFrameRate(int rate) override { _real.setTargetFrameRate(rate); }
    void OpenUrl(std::string_view url) override { _real.OpenUrl(url); }
    bool RequestStoreReview() override { return false; }

private:
    EngineApplicationManager _real;
};

TEST_F(Saving, WithoutInternalStorageTheFirstStartSettlesOnTheDataFolder) {
    // Each call makes a new controller, so what carries over from one start to the next is the
    // preferences and the files alone.
    const auto connect = [&] {
        const auto application = Make<WithoutInternalStorage>();
        const auto controller = Make<SQLiteController>();
        controller->Setup(*application, prefs(), container().Shared<IFileManager>(), container().Shared<IGameClock>());
        return Ask(*controller, &ISQLiteController::Connect);
    };
    const LogCapture log;
    EXPECT_GRANTED(connect());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(
                                "[IApplicationManager#DefinePathAndConnect] Get Android internal path failed with "
                                "exception: <IoException: no internal storage>")));
    EXPECT_EQ(prefs().GetInt("use_internal"), 0);
    EXPECT_TRUE(std::filesystem::exists(persistentFile()));
    // A second start with the choice already stored as 0 opens the save in the data folder again.
    EXPECT_GRANTED(connect());

    // With the internal folder named as the one in use, a start that cannot have it must be
    // refused. Turning to the other folder would show the player an older or an empty save.
    prefs().SetInt("use_internal", 1);
    const Ref<Error> refused = connect().error();
    ASSERT_TRUE(refused);
    EXPECT_EQ(Concat(refused->domain(), " ", refused->code()), "Tolvo.Calverin.SQLite 2");
}

TEST_F(Saving, ASaveThatCannotBeReadFailsTheStartAndIsLeftAlone) {
    const std::string garbage(5000, 'x');
    WriteFile(save().path(), garbage);
    const ResultOf<AuthResponseData> refused = Start();
    // The codes run from the outer error to its innermost cause: the connection failed because the
    // tables could not be made, and they could not be made because the save is damaged.
    EXPECT_REFUSED(refused, SQLiteErrorCode::CONNECT_DB_FAILED, SQLiteErrorCode::CANT_CREATE_TABLES,
                   DeviceErrorCode::DAMAGED_SAVE);
    const Ref<Error> fault = ErrorExtension::FindDeviceError(refused.error());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->description(), "Damaged save " + save().path().string());
    EXPECT_TRUE(ReadFile(save().path()) == garbage);
    EXPECT_FALSE(prefs().HasKey("use_internal"));

    // Two gigabytes of nothing, which take no room on the disk, are told as damage at once and keep their size.
    constexpr std::uintmax_t kHuge = 2ULL << 30;
    // Cut to nothing first, so that none of the garbage stays and the file grown by the next line
    // reads as zeros throughout.
    std::filesystem::resize_file(save().path(), 0);
    std::filesystem::resize_file(save().path(), kHuge);
    const Ref<Error> huge = ErrorExtension::FindDeviceError(Start().error());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->code(), DeviceErrorCode::DAMAGED_SAVE);
    EXPECT_EQ(std::filesystem::file_size(save().path()), kHuge);

    std::filesystem::remove(save().path());
    save().CreateProfile(now());
    // The database is sound here and opens; it is a value of the profile that makes no sense. The
    // refusal therefore comes from loading the data and not from connecting.
    save().SetPlayer("created", "yesterday");
    const std::string damaged = ReadFile(save().path());
    EXPECT_EQ(Codes(Restart()).at(0), LOAD_DATA_FAILED);
    EXPECT_TRUE(ReadFile(save().path()) == damaged);
}

// A request that meets a fault of the file leaves it to be opened anew: the next one reads the sound copy that the
// player has moved into its place, where the connection would go on reading the damaged file that it holds.
TEST_F(Saving, AfterAFaultOfTheFileTheNextRequestOpensWhatLiesInItsPlace) {
    const TempFolder elsewhere;
    const Path file = save().path(), sound = elsewhere / "sound", copy = elsewhere / "copy";
    SaveFile(sound).CreateProfile(now());
    SaveFile(sound).SetPlayer("level", 12);
    // The games' table, which only the authentication reads, overwritten.
    std::string damaged = ReadFile(sound);
    const auto pageSize = std::stoul(SaveFile(sound).Rows("PRAGMA page_size"));
    const auto page = std::stoul(SaveFile(sound).Rows("SELECT rootpage FROM sqlite_master WHERE name = 'player_game'"));
    // Pages are counted from 1, so page n begins at (n - 1) times the page size: with pages of
    // 4096 bytes, page 5 begins at 16384. Overwriting that one page leaves the schema readable, so
    // the save opens and the damage shows when the table is read.
    damaged.replace((page - 1) * pageSize, pageSize, pageSize, 'U');
    WriteFile(file, damaged);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        const Ref<Error> refused = Start().error();
        ASSERT_TRUE(refused) << attempt;
        const Ref<Error> fault = ErrorExtension::FindDeviceError(refused);
        ASSERT_TRUE(fault) << attempt << ": " << ToText(refused);
        EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED_SAVE) << attempt;
    }
    WriteFile(copy, ReadFile(sound));
    // The rename puts a new file at the path and leaves the damaged one to whatever connection
    // still has it open. Starting with level 12 therefore proves that the save was opened again by
    // its name.
    std::filesystem::rename(copy, file);
    EXPECT_EQ(Start().value().player.level, 12);
}

// The alert of a damaged save asks the player to put a sound copy in its place, or to move it away, and to confirm: in
// whichever order, and whatever the game stored in the damaged file meanwhile, the confirmation goes on from what
// lies there then.
TEST_F(Saving, AfterDamageAtAStartTheConfirmationGoesOnFromWhatLiesInThePlaceInEitherOrder) {
    // A value of each table that the authentication reads, as only a hand or a faulty tool writes it.
    const struct {
        const char* table;
        const char* damage;
    } damages[] = {
        {"player_param", "UPDATE player_param SET value = 'lots' WHERE key = 'cash'"},
        {"inventory_item", "UPDATE inventory_item SET count = -1"},
        {"player_game", "UPDATE player_game SET level = 0"},
        {"tutorial_complete", "UPDATE tutorial_complete SET finished = -1"},
        {"customizable_item", "UPDATE customizable_item SET state = -1"},
    };
    enum class Way { ConfirmThenMend, MendThenConfirm, MoveAwayThenConfirm };
    const TempFolder elsewhere;
    const Path file = save().path(), sound = elsewhere / "sound";
    SaveFile(sound).CreateProfile(now());
    SaveFile(sound).SetPlayer("level", 12);
    {
        SaveDatabase filled = SaveFile(sound).Open();
        // A row for each table that is to be damaged. An UPDATE that finds no row changes nothing,
        // and the start would then succeed where it should be refused.
        filled.InTransaction([&] {
            filled.SaveInventoryItemData({InventoryItemType::Booster, ToNumber(BoosterType::Hammer), 2});
            PlayerGameData attempt{.level = 11, .levelStarted = now(), .reason = FinishGameReason::Complete};
            filled.InsertPlayerGameData(attempt);
            filled.SaveCompleteTutorial({"first", now()});
            filled.SaveCustomizableObjectStateItemData({"hall", "lamp", 1});
        });
    }
    for (const auto& [table, damage] : damages) {
        for (const Way way : {Way::ConfirmThenMend, Way::MendThenConfirm, Way::MoveAwayThenConfirm}) {
            SCOPED_TRACE(Concat(table, ", way ", static_cast<int>(way)));
            Kill();
            PutInPlace(sound, file);
            save().Rows(damage);
            // A failed ASSERT in here leaves the lambda and not the test, so the steps after it
            // still run.
            const auto expectDamaged = [&](std::string_view when) {
                const Ref<Error> refused = Start().error();
                const Ref<Error> fault = refused ? ErrorExtension::FindDeviceError(refused) : nullptr;
                ASSERT_TRUE(fault) << when << ": " << ToText(refused);
                EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED_SAVE) << when;
            };
            expectDamaged("at the start");
            // As at every move of the device's clock while the alert is up.
            EXPECT_GRANTED(Game(&IGameService::StoreGameClock, GameClockReading{1, 2, 3, "boot"}));
            if (way == Way::ConfirmThenMend) {
                // Confirmed with nothing mended, which has to lead to the same refusal again and
                // not to a start with whatever was read before.
                expectDamaged("at the first confirmation");
            }
            const Path moved = elsewhere / "moved";
            if (way == Way::MoveAwayThenConfirm) {
                // Moving the damaged save away leaves the place empty, so a new player starts, and
                // the file that was moved keeps its bytes for a later rescue.
                const std::string damaged = ReadFile(file);
                std::filesystem::rename(file, moved);
                const ResultOf<AuthResponseData> started = Start();
                EXPECT_GRANTED(started);
                EXPECT_TRUE(started.value().isNewUser);
                EXPECT_TRUE(ReadFile(moved) == damaged);
                continue;
            }
            // The sound copy goes to a name beside it and is then renamed over the save, so
            // `sound` is still there for the passes to come.
            WriteFile(moved, ReadFile(sound));
            std::filesystem::rename(moved, file);
            const ResultOf<AuthResponseData> started = Start();
            EXPECT_GRANTED(started);
            EXPECT_EQ(started.value().player.level, 12);
        }
    }
}

// What keeps the save from being opened and lies on this device, where the player can mend it, is told as it is, with
// the place.
TEST_F(Saving, ASaveThatCannotBeOpenedForACauseOnThisDeviceSaysWhatItIsAndWhere) {
    const Path internal = CurrentDevice().internalPath(), file = save().path();
    // Makes a save that holds a player and then puts something unusable under the name of one of
    // its companions. The save alone would open, so the refusal must come from a look at the
    // companion.
    const auto besideASave = [&](const std::function<void(const Path&)>& make, const char* companion) {
        save().CreateProfile(now());
        make(file.string() + companion);
    };
    const struct {
        const char* what;
        std::function<void()> make;
        int code;
        Path place;
    } cases[] = {
        {"a folder for the save", [&] { std::filesystem::create_directories(file / "kept"); },
         DeviceErrorCode::NOT_A_FILE, file},
        {"a link to nowhere for the save", [&] { std::filesystem::create_symlink(internal / "nowhere", file); },
         DeviceErrorCode::NOT_A_FILE, file},
        {"a file for the folder",
         [&] {
             std::filesystem::remove(internal);
             WriteFile(internal, "kept");
         },
         DeviceErrorCode::NOT_A_FOLDER, internal},
        {"a folder for the save's journal", [&] { std::filesystem::create_directories(file.string() + "-journal"); },
         DeviceErrorCode::NOT_A_FILE, file.string() + "-journal"},
        {"a pipe for the save", [&] { MakePipe(file); }, DeviceErrorCode::NOT_A_FILE, file},
        // Beside a save that holds a player, where SQLite would open them.
        {"a pipe for the save's journal", [&] { besideASave(MakePipe, "-journal"); }, DeviceErrorCode::NOT_A_FILE,
         file.string() + "-journal"},
        {"a pipe for the save's log", [&] { besideASave(MakePipe, "-wal"); }, DeviceErrorCode::NOT_A_FILE,
         file.string() + "-wal"},
        {"a pipe for the save's shared memory", [&] { besideASave(MakePipe, "-shm"); }, DeviceErrorCode::NOT_A_FILE,
         file.string() + "-shm"},
        {"an endless device for the save's journal",
         [&] { besideASave([](const Path& at) { std::filesystem::create_symlink("/dev/zero", at); }, "-journal"); },
         DeviceErrorCode::NOT_A_FILE, file.string() + "-journal"},
    };
    for (const auto& [what, make, code, place] : cases) {
        // The whole folder is made anew for each case, which also undoes the case that puts a file
        // in its place.
        std::filesystem::remove_all(internal);
        std::filesystem::create_directories(internal);
        // With the folder already chosen, the start goes straight to the internal save and takes
        // no part in moving an old one.
        prefs().SetInt("use_internal", 1);
        make();
        // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so an attempt
        // to read one of these would hang the test. They have to be recognised by their kind
        // before they are opened.
        const Ref<Error> refused = Start().error();
        ASSERT_TRUE(refused) << what;
        const Ref<Error> fault = ErrorExtension::FindDeviceError(refused);
        ASSERT_TRUE(fault) << what << ": " << ToText(refused);
        EXPECT_EQ(fault->code(), code) << what;
        EXPECT_THAT(fault->description(), testing::HasSubstr(place.string())) << what;
        // The exception that told of it stays with it, for the log.
        EXPECT_TRUE(fault->exception()) << what;
    }
}

// A save that may only be read is no save for the game, which would learn of it only at its first write. The player is
// sent to the file itself when its folder takes writes, and to the folder when it takes none.
TEST_F(Saving, ASaveThatMayOnlyBeReadIsRefusedNamingWhatTakesNoWrites) {
    using std::filesystem::perms;
    const Path file = save().path(), folder = file.parent_path();
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    const struct {
        const char* what;
        perms folderMode;
        Path place;
    } cases[] = {
        {"in a folder that takes writes", perms::all, file},
        {"in a folder that takes none", readable | perms::owner_exec | perms::group_exec | perms::others_exec, folder},
    };
    for (const auto& [what, folderMode, place] : cases) {
        save().CreateProfile(now());
        const std::string intact = ReadFile(file);
        // The file loses its write permission in both cases; it is the mode of the folder that
        // decides which of the two the player is sent to.
        permissions(file, readable);
        permissions(folder, folderMode);
        const Path told = CurrentDevice().persistentDataPath() / "told";
        // Removed so that an opening which is not refused cannot pass with the answer of the case
        // before.
        std::filesystem::remove(told);
        // Root is not held back by file modes, so the opening has to be done as an ordinary user.
        // The place it names comes back by way of a file.
        EXPECT_TRUE(RunAsOrdinaryUser(CurrentDevice().persistentDataPath(), [&] {
            try {
                SaveDatabase opened(file);
            } catch (const DatabaseException& refused) {
                WriteFile(told, refused.fault().path.string());
            }
        })) << what;
        // Given back before the checks, since the save cannot be removed from a folder that takes
        // no writes.
        permissions(folder, perms::all);
        EXPECT_EQ(ReadFile(told), place.string()) << what;
        EXPECT_TRUE(ReadFile(file) == intact) << what;
        std::filesystem::remove(file);
    }
}

TEST_F(Saving, AFullDiskRefusesWhatNeedsRoomLeavesTheSaveAsItWasAndPassesOnceThereIsRoom) {
    EXPECT_GRANTED(Start());
    Database& database = connection().database();
    // The limit is set to the present size, so the requests first use up the free space within the
    // pages and are refused when a new page is needed.
    const auto pages = std::get<std::int64_t>(database.Query("PRAGMA page_count").at(0).at(0));
    // A save that may not grow meets what SQLite meets on a full disk.
    database.Query(Concat("PRAGMA max_page_count = ", pages));
    Result refused;
    std::string bytesBefore;
    std::string rowsBefore;
    // How many starts fit depends on that free space, so the loop goes on until one is refused.
    // The state is taken before each of them, which leaves the one just ahead of the refusal for
    // the comparison; the 500 keep it from running on if none is.
    for (int attempt = 1; attempt <= 500 && !refused.error(); ++attempt) {
        bytesBefore = ReadFile(save().path());
        rowsBefore = save().Dump();
        refused = StartLevel();
    }
    ASSERT_TRUE(refused.error()) << "the save never filled up";
    EXPECT_THAT(Codes(refused), testing::Contains(SAVE_DATA_FAILED));
    EXPECT_THAT(ToText(refused.error()), testing::HasSubstr("full"));
    const Ref<Error> noRoom = ErrorExtension::FindDeviceError(refused.error());
    ASSERT_TRUE(noRoom) << "the fault that the player can mend";
    EXPECT_EQ(noRoom->code(), DeviceErrorCode::NO_ROOM);
    EXPECT_THAT(noRoom->description(), testing::HasSubstr(CurrentDevice().internalPath().string()));
    EXPECT_TRUE(ReadFile(save().path()) == bytesBefore);
    EXPECT_EQ(save().Dump(), rowsBefore);
    // A journal left here would mean a rollback that was not finished.
    EXPECT_FALSE(std::filesystem::exists(save().path().string() + "-journal"));

    // Lifts the limit on the same connection, without a restart. The request that follows has to
    // pass, so the refusal left no transaction open.
    database.Query("PRAGMA max_page_count = 1000000");
    EXPECT_GRANTED(StartLevel(1));
    EXPECT_TRUE(Restart().value().player.created.isSet());
}

TEST_F(Saving, WithoutABackEndARequestSaysThatItIsNotImplemented) {
    const auto queue = Make<SaveRequestQueue>();
    const auto factory = Make<F2PGameServiceTaskFactory>();
    // Put together by hand from the queue and the base factory, without the local tables behind
    // them.
    const Ref<IGameService> service = Make<GameService>(*queue, *factory);
    // Granted even without a back end, in contrast to StartGame and NextChapter below, which have
    // an answer to give and refuse.
    EXPECT_GRANTED(Ask(*service, &IGameService::SetMouseName, "Pip"));
    LevelData level;
    level.level = 1;
    level.movesCount = 20;
    const auto params =
        Make<GameParams>(std::vector<Ref<IGoal>>{Make<Goal>(GoalType::Collect, 1)}, level, std::vector<BoosterType>{},
                         nullptr, Make<ModelList<Ref<IInventoryBooster>>>(), nullptr);
    const Ref<Error> refusal = Ask(*service, &IGameService::StartGame, *params).error();
    EXPECT_EQ(
        Concat(refusal->domain(), " ", refusal->code(), " ", refusal->description(), " ", refusal->localizedMessage()),
        "Tolvo.Calverin.Service 0 StartGame is not implemented Not implemented");
    EXPECT_EQ(Ask(*service, &IGameService::NextChapter).error()->description(), "CreateNextChapter is not implemented");
    // Asked of the factory directly: a booster that cannot be used in this way throws at once,
    // whereas the hammer asked for through the service comes back as an error with code 0.
    EXPECT_THROW(factory->CreateUseBooster(BoosterType::Bombs), ArgumentOutOfRangeException);
    EXPECT_EQ(Codes(Ask(*service, &IGameService::UseBooster, BoosterType::Hammer)), std::vector{0});

    const auto authFactory = Make<F2PAuthServiceTaskFactory>();
    const Ref<IAuthService> auth = Make<AuthService>(*queue, *authFactory);
    const ResultOf<AuthResponseData> answer(Ask(*auth, &IAuthService::Auth));
    // The authentication is answered without an error, but with a player whose date of creation is
    // not set, so the answer stands for no stored profile.
    EXPECT_FALSE(answer.value().player.created.isSet());
}

}  // namespace
}  // namespace calverin
