#include <filesystem>

#include "app/settings/player_prefs.h"
#include "harness/test_files.h"
#include "platform/device/device.h"
#include "service/end_points/end_points.h"
#include "service/end_points/f2p_factories.h"
#include "service/requests_fixture.h"

namespace calverin {
namespace {

class Saving : public RequestsFixture {
protected:
    /// What a process killed at this moment would leave: the file with its companions, as they lie on the disk.
    static void CopyWithCompanions(const Path& from, const Path& to) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            if (std::filesystem::exists(from.string() + suffix)) {
                WriteFile(to.string() + suffix, ReadFile(from.string() + suffix));
            }
        }
    }

    /// Fails the request at each of its writes in turn, looking at what a kill there would leave; then lets it through.
    Result ExpectAllOrNothing(std::string_view name, const std::function<Result()>& request) {
        const Path file = save().path();
        const std::string rowsBefore = save().Dump();
        const std::string bytesBefore = ReadFile(file);
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(Concat(name, ", write ", failing));
            const TempFolder remains;
            int writes = 0;
            connection().database().setWriteHook([&] {
                if (++writes == failing) {
                    CopyWithCompanions(file, remains / "killed");
                    throw DatabaseException("disk full");
                }
            });
            const Result result = request();
            connection().database().setWriteHook(nullptr);
            if (writes < failing) {
                EXPECT_GRANTED(result);
                EXPECT_NE(save().Dump(), rowsBefore);
                return result;
            }
            EXPECT_TRUE(result.error());
            EXPECT_TRUE(ReadFile(file) == bytesBefore);
            EXPECT_EQ(SaveFile(remains / "killed").Dump(), rowsBefore);
        }
    }

    Path persistentFile() { return CurrentDevice().persistentDataPath() / SaveDatabase::kFileName; }
    IPlayerPrefs& prefs() { return container().Shared<IPlayerPrefs>(); }
};

#define ALL_OR_NOTHING(request) ExpectAllOrNothing(#request, [&] { return request; })

TEST_F(Saving, EveryRequestIsStoredWholeOrNotAtAll) {
    options.startCash = 5000;
    Connect();
    IAuthService& auth = container().Shared<IAuthService>();

    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    ALL_OR_NOTHING(Buy("calverin.booster.bombs"));
    ALL_OR_NOTHING(Checkout("calverin.coins.pack_1", "t"));
    for (const FinishGameReason reason : {FinishGameReason::Complete, FinishGameReason::Fail}) {
        const Result started = ALL_OR_NOTHING(StartLevel(1, {BoosterType::Bombs}));
        ALL_OR_NOTHING(Finish(started, reason));
    }
    StartLevel(2, {BoosterType::Bombs});
    ALL_OR_NOTHING(Ask(auth, &IAuthService::Auth));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationStarting));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationStarted));
    ALL_OR_NOTHING(Game(&IGameService::DoAction, 1, 0, 1));
    ALL_OR_NOTHING(Game(&IGameService::StartTimer, 1, 0));
    ALL_OR_NOTHING(Game(&IGameService::SpeedUpTimer, 1, 0, "t"));
    ALL_OR_NOTHING(Game(&IGameService::ActionCompleted, 1, 0, true));
    ALL_OR_NOTHING(Game(&IGameService::InvestigationCompleted));
    ALL_OR_NOTHING(Game(&IGameService::NextChapter));
    ALL_OR_NOTHING(Game(&IGameService::SetPlayerUnlockedBooster, BoosterType::Hammer));
    ALL_OR_NOTHING(Game(&IGameService::UseBooster, BoosterType::Hammer));
    ALL_OR_NOTHING(Game(&IGameService::TakeDailyBonus));
    ALL_OR_NOTHING(Game(&IGameService::ActivateEnigma));
    ALL_OR_NOTHING(Game(&IGameService::AnswerEnigma, 2));
    ALL_OR_NOTHING(Game(&IGameService::SetMouseName, "Pip"));
    ALL_OR_NOTHING(Game(&IGameService::CompleteTutorial, "swap"));
    ALL_OR_NOTHING(Game(&IGameService::SetCustomizableObjectState, "office", "lamp", 1));

    // No failed try has leaked into a later request through the row cache.
    const PlayerData player = save().player();
    EXPECT_EQ(player.cash, 5000 - 900 + 1000 + 50 + 1000 + 500 + 100);
    EXPECT_EQ(Concat(player.level, " ", player.stars, " ", player.lives), "1 0 3");
}

TEST_F(Saving, RequestsOfAllEndPointsRunInTheOrderOfTheCallsWhateverTheirCallbacksDo) {
    Start();
    std::string order;
    ExpectError("a broken callback");
    game().TakeDailyBonus([&] {
        order += "a";
        game().SetIntroShowed([&] { order += "d"; });
        throw InvalidOperationException("a broken callback");
    });
    game().TakeDailyBonus([&] { order += "b"; });
    shop().CheckoutPurchasedProduct("calverin.coins.pack_1", "t", [&] { order += "c"; });
    info().LoadProducts(PurchaseItemType::Booster, [&] { order += "p"; });
    StepUntil([&] { return order.size() == 5; });
    EXPECT_EQ(order, "pabcd");
    EXPECT_EQ(Stored("cash"), "2500");

    const Outcome running, waiting;
    game().AppRate(1, running.callback());
    game().AppRate(2, waiting.callback());
    game().Dispose();
    Step(3);
    EXPECT_TRUE(ErrorExtension::IsTaskInterrupted(running.error()));
    EXPECT_FALSE(waiting.isDone());
}

TEST_F(Saving, ACheckoutWaitsForAProfile) {
    EXPECT_REFUSED(Checkout("calverin.coins.pack_1", "t"), LOAD_DATA_FAILED);
    Connect();
    EXPECT_REFUSED(Checkout("calverin.coins.pack_1", "t"), LOAD_DATA_FAILED);
}

TEST_F(Saving, TheTablesHaveTheirStoredForm) {
    Connect();
    EXPECT_EQ(save().path(), SaveFile::In(engine().options().dataFolder).path());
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
    EXPECT_EQ(save().Rows("SELECT name FROM sqlite_master WHERE sql LIKE 'CREATE UNIQUE INDEX%'"),
              "type_itemId\ninvestigation_active_missions_num\ntutorial_complete_tutorialId\nlocationUid_objectUid");
}

TEST_F(Saving, AnOldSaveMovesToInternalStorageWithTheProgressInItsLog) {
    const TempFolder elsewhere;
    SaveFile(elsewhere / "old").CreateProfile(now());
    SaveDatabase old(elsewhere / "old");
    old.database().Query("PRAGMA journal_mode = WAL");
    old.SavePlayerParams({{"level", "12"}});
    CopyWithCompanions(elsewhere / "old", persistentFile());

    EXPECT_EQ(Start().value().player.level, 12);
    EXPECT_EQ(prefs().GetInt("use_internal"), 1);
    EXPECT_THAT(FilesBelow(persistentFile().parent_path()),
                testing::Not(testing::Contains(testing::StartsWith("calverin.sqlite"))));
}

TEST_F(Saving, TheChoiceOfFolderIsNeverRevised) {
    SaveFile(persistentFile()).CreateProfile(now());
    prefs().SetInt("use_internal", 0);
    EXPECT_FALSE(Start().value().isNewUser);
    EXPECT_FALSE(std::filesystem::exists(save().path()));
}

TEST_F(Saving, ASaveThatCannotBeReadFailsTheStartAndIsLeftAlone) {
    const std::string garbage(5000, 'x');
    WriteFile(save().path(), garbage);
    EXPECT_REFUSED(Start(), SQLiteErrorCode::CONNECT_DB_FAILED, SQLiteErrorCode::CANT_CREATE_TABLES);
    EXPECT_TRUE(ReadFile(save().path()) == garbage);
    EXPECT_FALSE(prefs().HasKey("use_internal"));

    std::filesystem::remove(save().path());
    save().CreateProfile(now());
    save().SetPlayer("created", "yesterday");
    const std::string damaged = ReadFile(save().path());
    EXPECT_EQ(Codes(Restart()).at(0), LOAD_DATA_FAILED);
    EXPECT_TRUE(ReadFile(save().path()) == damaged);
}

TEST_F(Saving, WithoutABackEndARequestSaysThatItIsNotImplemented) {
    const auto queue = Make<SaveRequestQueue>();
    const auto factory = Make<F2PGameServiceTaskFactory>();
    const Ref<IGameService> service = Make<GameService>(*queue, *factory);
    EXPECT_GRANTED(Ask(*service, &IGameService::SetMouseName, "Pip"));
    EXPECT_EQ(Ask(*service, &IGameService::NextChapter).error()->description(), "CreateNextChapter is not implemented");
}

}  // namespace
}  // namespace calverin
