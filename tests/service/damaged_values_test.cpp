// A save whose rows hold a value that the game never writes, as one changed by hand or by a faulty tool.
#include <limits>
#include <map>
#include <set>

#include "core/error_handler.h"
#include "game_harness/log_capture.h"
#include "game_harness/test_texts.h"
#include "service/requests_fixture.h"
#include "service/save/save_schema.h"

namespace calverin {
namespace {

/// How the game takes a stored value.
enum class Taken {
    /// The save is told damaged, naming the file, and is left as it is.
    AsDamage,
    /// As the value that the record gives it, with one line in the log that contains the text given.
    AsDefault,
    /// As it stands.
    AsItIs,
    /// The save is told as one of a later version of the game, naming the file, and is left as it is.
    AsLaterSave,
};

struct Kept {
    std::string value;
    Taken taken = Taken::AsDamage;
    std::string logged = {};
    /// Whether the one line is a warning, rather than an error.
    bool isWarned = false;
};

/// A value of the wrong kind, and one out of the range of its key.
struct KeyCase {
    Kept wrong;
    Kept outOfRange;
};

constexpr std::string_view kBadDate = "2021-13-40 00:00:00";

const KeyCase kFlag{{"yes"}, {"2"}};
const KeyCase kDate{{"soon"}, {std::string(kBadDate)}};
const KeyCase kCount{{"many"}, {"-1"}};
const KeyCase kText{{"12", Taken::AsItIs}, {std::string(300, 'x'), Taken::AsItIs}};
const KeyCase kNumbers{{"1,,2", Taken::AsDefault, "StringToIntArray parse error"},
                       {"99999999999", Taken::AsDefault, "StringToIntArray parse error"}};

const std::map<std::string, KeyCase> kPlayerCases = {
    {"lives", kCount},
    {"livesRestore", kDate},
    {"infLives", kDate},
    {"infLivesPeriod", {{"long"}, {"99999999999999999999"}}},
    {"cash", {{"lots"}, {"-1"}}},
    {"mouseName", kText},
    {"created", {{"yesterday"}, {std::string(kBadDate)}}},
    {"notifyEnabled", kFlag},
    {"level", {{"six"}, {"-3"}}},
    {"stars", kCount},
    {"introShowed", kFlag},
    {"appRate", kCount},
    {"appRateShowed", kDate},
    {"lastVisit", kDate},
    {"unlockedBoosters", kNumbers},
    {"isEnigmaActivated", kFlag},
    {"enigmaCurrentId", kText},
    {"enigmaCompleted", {{"{"}, {R"({"data":[1]})"}}},
    {"enigmaLastTry", kDate},
    {"dailyBonusReceived", kDate},
    // A day outside the series of daily prizes begins it anew.
    {"dailyBonusReceivedDay", {{"first"}, {"-1", Taken::AsItIs}}},
    {"isNewPrologue", kFlag},
    {"hasRealTransaction", kFlag},
};

/// The cases of a column of an entity table, as SQL: values of the wrong type, and values out of the column's range.
struct ColumnCases {
    std::vector<Kept> wrong;
    std::vector<Kept> outOfRange;
};

const Kept kWord{"'x'"};
const Kept kFraction{"2.5"};
const Kept kNull{"NULL"};
/// More than a field of 32 bits holds.
const Kept kPastThirtyTwoBits{"1099511627776"};
const ColumnCases kNumber{{kWord, kFraction}, {kPastThirtyTwoBits}};
const ColumnCases kNotNegative{{kWord, kFraction}, {kPastThirtyTwoBits, {"-1"}}};
const ColumnCases kSixteenBits{{kWord, kFraction}, {{"-1"}, {"65536"}}};
// Ticks before the year 1, and after the year 9999.
const ColumnCases kTicks{{kWord, kFraction}, {{"-1"}, {"3155378976000000000"}}};
// Any text is one that the game may have written, and a name that is no booster is passed over.
const ColumnCases kAnyText{{{"7", Taken::AsItIs}, {"x'00ff'", Taken::AsItIs}},
                           {{Concat("'", std::string(300, 'x'), "'"), Taken::AsItIs}}};
// A key that SQLite keeps as the row's number takes no other value.
const ColumnCases kRowNumber{{}, {kPastThirtyTwoBits}};

/// Every column of the entity tables.
const std::map<std::string, ColumnCases> kColumnCases = {
    // The game and the save would read a stock without its number each in its own way.
    {"inventory_item.type", {{kWord, kFraction, kNull}, {kPastThirtyTwoBits}}},
    {"inventory_item.itemId", {{kWord, kFraction, kNull}, {kPastThirtyTwoBits, {"-1"}}}},
    {"inventory_item.count", {{kWord, kFraction, kNull}, {kPastThirtyTwoBits, {"-1"}}}},
    {"player_game.id", kRowNumber},
    {"player_game.level", {{kWord, kFraction}, {kPastThirtyTwoBits, {"0"}}}},
    {"player_game.levelStarted", kTicks},
    {"player_game.levelDifficulty", kNumber},
    {"player_game.boosters", kAnyText},
    {"player_game.moves", kNumber},
    {"player_game.goals", kNumber},
    {"player_game.reason", kNumber},
    {"investigation_active_missions.num", kSixteenBits},
    {"investigation_active_missions.currentAction", kSixteenBits},
    {"investigation_active_missions.actionStarted", kTicks},
    {"investigation_active_missions.timerStarted", kTicks},
    {"investigation_active_missions.speedUp", {{kWord, kFraction}, {kPastThirtyTwoBits, {"2"}}}},
    {"investigation_log.id", kRowNumber},
    {"investigation_log.logEntryType", {{kWord, kFraction}, {{"256"}, kPastThirtyTwoBits}}},
    {"investigation_log.mission", kSixteenBits},
    {"investigation_log.actionIndex", kSixteenBits},
    {"investigation_log.entryDate", kTicks},
    {"tutorial_complete.tutorialId", kAnyText},
    {"tutorial_complete.finished", kTicks},
    {"customizable_item.locationUid", kAnyText},
    {"customizable_item.objectUid", kAnyText},
    {"customizable_item.state", kNotNegative},
};

/// The cases of the key of a key/value table, whose value is a number, as SQL: a key that names nothing that the table
/// holds is passed over.
const KeyCase kKeyOfNothing{{"x'00ff'", Taken::AsItIs}, {"'noSuchKey'", Taken::AsItIs}};

/// The keys of `settings`: the game clock's reading, which is read as none where damaged, and a confirmed purchase of
/// the store, whose row is only looked for.
const std::map<std::string, KeyCase> kSettingsCases = {
    {"gameClock",
     {{"soon", Taken::AsDefault, "The game clock's reading is damaged: soon", true},
      {"-1 -1 -1 boot", Taken::AsDefault, "The game clock's reading is damaged, the device's clock is followed",
       true}}},
    {"transaction:local-1", {{"7", Taken::AsItIs}, {std::string(300, 'x'), Taken::AsItIs}}},
};

const std::map<std::string, KeyCase> kInvestigationCases = {
    {"season", {{"first"}, {"0"}}},      {"chapter", {{"nine"}, {"-1"}}}, {"completedMissions", kNumbers},
    {"currentState", {{"Done"}, {"7"}}}, {"isGotPrize", kFlag},
};

/// How a played profile in its first chapter that lacks the row of each key is taken. The first start writes the
/// profile's whole record, and the next chapter the investigation's: a profile made before its key was added lacks only
/// the period of unlimited lives, which the game writes with them.
const std::map<std::string, Taken> kPlayerRowCases = {
    {"lives", Taken::AsDamage},
    {"livesRestore", Taken::AsDamage},
    {"infLives", Taken::AsDamage},
    {"infLivesPeriod", Taken::AsItIs},
    {"cash", Taken::AsDamage},
    {"mouseName", Taken::AsDamage},
    {"created", Taken::AsDamage},
    {"notifyEnabled", Taken::AsDamage},
    {"level", Taken::AsDamage},
    {"stars", Taken::AsDamage},
    {"introShowed", Taken::AsDamage},
    {"appRate", Taken::AsDamage},
    {"appRateShowed", Taken::AsDamage},
    {"lastVisit", Taken::AsDamage},
    {"unlockedBoosters", Taken::AsDamage},
    {"isEnigmaActivated", Taken::AsDamage},
    {"enigmaCurrentId", Taken::AsDamage},
    {"enigmaCompleted", Taken::AsDamage},
    {"enigmaLastTry", Taken::AsDamage},
    {"dailyBonusReceived", Taken::AsDamage},
    {"dailyBonusReceivedDay", Taken::AsDamage},
    {"isNewPrologue", Taken::AsDamage},
    {"hasRealTransaction", Taken::AsDamage},
};
const std::map<std::string, Taken> kInvestigationRowCases = {
    {"season", Taken::AsDamage},       {"chapter", Taken::AsDamage},    {"completedMissions", Taken::AsDamage},
    {"currentState", Taken::AsDamage}, {"isGotPrize", Taken::AsDamage},
};

class DamagedValues : public RequestsFixture {
protected:
    DamagedValues() { GiveTexts(); }

    /// As a kill of the game, after which the texts of what the player is told are given again to the next start.
    void Kill() {
        _texts.reset();
        RequestsFixture::Kill();
        GiveTexts();
    }

    /// What the player is told of the save.
    std::string Told(Taken taken) const {
        return Concat(taken == Taken::AsLaterSave ? "Later: " : "Damaged: ", save().path().string(), ".");
    }

    /// A sound save with a row in each table, as a player who has played a while has.
    void FillEveryTable() {
        save().CreateProfile(now());
        SaveDatabase file = save().Open();
        file.InTransaction([&] {
            CurrentInvestigationData investigation;
            investigation.chapter = 1;
            investigation.completedMissions = {1};
            investigation.currentState = InvestigationState::InProgress;
            file.SaveInvestigationData(investigation);
            file.SaveActiveMission({2, 1, now(), now(), false});
            InvestigationLogEntryData entry{0, InvestigationLogEntryType::ActionStarted, 2, 1, now()};
            file.SaveInvestigationLogData(entry);
            file.SaveInventoryItemData({InventoryItemType::Booster, ToNumber(BoosterType::Hammer), 2});
            PlayerGameData attempt{.level = 3,
                                   .levelStarted = now(),
                                   .boosters = "Hammer",
                                   .moves = 4,
                                   .goals = 1,
                                   .reason = FinishGameReason::Complete};
            file.InsertPlayerGameData(attempt);
            file.SaveCompleteTutorial({"first", now()});
            file.SaveCustomizableObjectStateItemData({"hall", "lamp", 1});
        });
    }

    /// Starts as the game does, up to the story's load, which reads the investigation's tables. `bytes` is the file as
    /// the last request found it.
    Result StartAndLoadTheStory(std::string& bytes) {
        bytes = ReadFile(save().path());
        const Result started = Start();
        if (started.error()) {
            return started;
        }
        bytes = ReadFile(save().path());
        return Ask(info(), &IInfoService::LoadSavedGame);
    }

    void ExpectTaken(const std::string& what, const Kept& stored, const std::function<void()>& store) {
        SCOPED_TRACE(Concat(what, " = ", stored.value));
        Kill();
        std::filesystem::remove(save().path());
        FillEveryTable();
        store();
        std::string bytes;
        const LogCapture log;
        const Result result = StartAndLoadTheStory(bytes);
        if (stored.taken == Taken::AsItIs) {
            EXPECT_GRANTED(result);
            EXPECT_THAT(log.errors, testing::IsEmpty());
            return;
        }
        if (stored.taken == Taken::AsDefault) {
            EXPECT_GRANTED(result);
            if (stored.isWarned) {
                EXPECT_THAT(log.errors, testing::IsEmpty());
                EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(stored.logged)).Times(1));
            } else {
                EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(stored.logged)));
            }
            return;
        }
        const bool isLater = stored.taken == Taken::AsLaterSave;
        const Ref<Error> fault = result.error() ? ErrorExtension::FindDeviceError(result.error()) : nullptr;
        ASSERT_TRUE(fault) << ToText(result.error());
        EXPECT_EQ(fault->code(), isLater ? DeviceErrorCode::LATER_SAVE : DeviceErrorCode::DAMAGED_SAVE);
        EXPECT_EQ(fault->localizedMessage(), Told(stored.taken));
        EXPECT_TRUE(ReadFile(save().path()) == bytes);
    }

    void ExpectKeysTaken(const TableCore& table, const SaveRecordData& record,
                         const std::map<std::string, KeyCase>& cases) {
        std::set<std::string> keys;
        for (const SaveProperty& property : record.properties()) {
            const std::string key(property.name);
            keys.insert(key);
            const auto found = cases.find(key);
            ASSERT_NE(found, cases.end()) << table.name() << "." << key << " has no case";
            for (const Kept& stored : {found->second.wrong, found->second.outOfRange}) {
                ExpectTaken(Concat(table.name(), ".", key), stored, [&] {
                    save().Rows(Concat("INSERT OR REPLACE INTO ", table.name(), " (key, value) VALUES ('", key, "', '",
                                       stored.value, "')"));
                });
            }
        }
        EXPECT_EQ(keys.size(), cases.size()) << table.name() << " has cases for keys that it does not have";
    }

private:
    void GiveTexts() {
        _texts.emplace();
        _texts->Set("device_error_damaged_save_msg", "Damaged: {0}.");
        _texts->Set("device_error_later_save_msg", "Later: {0}.");
    }

    std::optional<TestTexts> _texts;
};

// Walks every table of the schema: each key of the key/value tables, and each column of the others, has its cases
// here.
TEST_F(DamagedValues, AValueThatTheGameNeverWritesIsToldAsADamagedSaveOrReadAsItsDefault) {
    const SaveSchema& schema = Schema();
    const PlayerData player;
    const CurrentInvestigationData investigation;
    const std::map<const TableCore*, std::pair<const SaveRecordData*, const std::map<std::string, KeyCase>*>>
        keyValueTables = {{&schema.playerParams, {&player, &kPlayerCases}},
                          {&schema.investigation, {&investigation, &kInvestigationCases}}};
    std::set<std::string> columns;
    for (const TableCore* table : schema.tables()) {
        const bool isKeyValue =
            table->columns().size() == 2 && table->columns()[0].name == "key" && table->columns()[1].name == "value";
        if (isKeyValue) {
            for (const Kept& stored : {kKeyOfNothing.wrong, kKeyOfNothing.outOfRange}) {
                ExpectTaken(Concat(table->name(), ".key"), stored, [&] {
                    save().Rows(
                        Concat("INSERT INTO ", table->name(), " (key, value) VALUES (", stored.value, ", '1')"));
                });
            }
        }
        if (const auto found = keyValueTables.find(table); found != keyValueTables.end()) {
            ExpectKeysTaken(*table, *found->second.first, *found->second.second);
            continue;
        }
        if (table == &schema.settings) {
            // Named apart, since a lambda may not take a structured binding in every compiler that builds this.
            for (const auto& entry : kSettingsCases) {
                const std::string& key = entry.first;
                for (const Kept& stored : {entry.second.wrong, entry.second.outOfRange}) {
                    ExpectTaken(Concat("settings.", key), stored, [&] {
                        save().Rows(Concat("INSERT OR REPLACE INTO settings (key, value) VALUES ('", key, "', '",
                                           stored.value, "')"));
                    });
                }
            }
            continue;
        }
        EXPECT_FALSE(isKeyValue) << table->name() << " holds the keys of a record that has no cases";
        for (const Column& column : table->columns()) {
            const std::string where = Concat(table->name(), ".", column.name);
            columns.insert(where);
            const auto found = kColumnCases.find(where);
            ASSERT_NE(found, kColumnCases.end()) << where << " has no cases";
            EXPECT_FALSE(found->second.outOfRange.empty()) << where << " has no value out of its range";
            for (const std::vector<Kept>* values : {&found->second.wrong, &found->second.outOfRange}) {
                for (const Kept& stored : *values) {
                    ExpectTaken(where, stored, [&] {
                        save().Rows(Concat("UPDATE ", table->name(), " SET ", column.name, " = ", stored.value));
                    });
                }
            }
        }
    }
    EXPECT_EQ(columns.size(), kColumnCases.size()) << "Cases for columns that the save does not have";
}

// A default read in the place of a row that the game always writes would give again what was given, or lose what was
// earned: the prologue's prize, a riddle or a day's bonus again, the chapter's missions. Each key of the two records
// has its case, so that a new key without one fails by its name.
TEST_F(DamagedValues, ARowThatAPlayedProfileAlwaysHasMissingIsToldAsADamagedSave) {
    const SaveSchema& schema = Schema();
    const PlayerData player;
    const CurrentInvestigationData investigation;
    const std::pair<const TableCore*, std::pair<const SaveRecordData*, const std::map<std::string, Taken>*>> tables[] =
        {{&schema.playerParams, {&player, &kPlayerRowCases}},
         {&schema.investigation, {&investigation, &kInvestigationRowCases}}};
    for (const auto& [tableOfKeys, walked] : tables) {
        // Named apart, since a lambda may not take a structured binding in every compiler that builds this.
        const TableCore* table = tableOfKeys;
        const auto& [record, cases] = walked;
        std::set<std::string> keys;
        for (const SaveProperty& property : record->properties()) {
            const std::string key(property.name);
            keys.insert(key);
            const auto found = cases->find(key);
            ASSERT_NE(found, cases->end()) << table->name() << "." << key << " has no case";
            ExpectTaken(Concat("no row ", table->name(), ".", key), {"", found->second},
                        [&] { save().Rows(Concat("DELETE FROM ", table->name(), " WHERE key = '", key, "'")); });
        }
        EXPECT_EQ(keys.size(), cases->size()) << table->name() << " has cases for keys that it does not have";
    }
    // Before its first chapter the investigation stores its keys one at a time, and its chapter is the prologue.
    ExpectTaken("the investigation of the prologue", {"", Taken::AsItIs},
                [&] { save().Rows("DELETE FROM investigation WHERE key IN ('season', 'chapter')"); });
    // A profile of a first start that has not yet been written keeps its defaults, as on a first start.
    ExpectTaken("a first start", {"", Taken::AsItIs}, [&] {
        for (const TableCore* table : schema.tables()) {
            save().Rows(Concat("DELETE FROM ", table->name()));
        }
    });
}

// Numbers that fit their fields and yet name nothing that the game has.
TEST_F(DamagedValues, ANumberThatNamesNoMemberOrIsNoFlagIsToldAsADamagedSave) {
    const struct {
        const char* table;
        const char* column;
        int value;
    } cases[] = {
        {"inventory_item", "type", 7},
        {"player_game", "levelDifficulty", 9},
        {"player_game", "reason", 99},
        {"investigation_log", "logEntryType", 0},
        {"investigation_active_missions", "speedUp", 2},
        {"investigation_active_missions", "speedUp", -1},
    };
    for (const auto& given : cases) {
        ExpectTaken(Concat(given.table, ".", given.column), {Concat(given.value)},
                    [&] { save().Rows(Concat("UPDATE ", given.table, " SET ", given.column, " = ", given.value)); });
    }
}

// A task's moments that its row holds only together: a timer that runs without a start of its task, or one hurried
// without having run, is none that the game wrote.
TEST_F(DamagedValues, ATaskThatLacksAMomentThatItsStateNeedsIsToldAsADamagedSave) {
    const struct {
        const char* set;
        Taken taken;
    } cases[] = {
        {"actionStarted = 0", Taken::AsDamage},
        {"timerStarted = 0, speedUp = 1", Taken::AsDamage},
        {"actionStarted = 0, timerStarted = 0, speedUp = 1", Taken::AsDamage},
        {"timerStarted = 0", Taken::AsItIs},
        {"actionStarted = 0, timerStarted = 0", Taken::AsItIs},
    };
    for (const auto& given : cases) {
        ExpectTaken("investigation_active_missions", {given.set, given.taken},
                    [&] { save().Rows(Concat("UPDATE investigation_active_missions SET ", given.set)); });
    }
}

// A save that a later version of the game wrote may name a chapter that this one does not have, which no reinstall
// brings. The options hold one season, of chapters 0 to 4.
TEST_F(DamagedValues, AChapterThatThisVersionLacksIsToldAsASaveOfALaterVersion) {
    const struct {
        const char* key;
        int value;
        Taken taken;
    } cases[] = {
        {"chapter", 4, Taken::AsItIs},
        {"chapter", 5, Taken::AsLaterSave},
        {"season", 2, Taken::AsLaterSave},
    };
    for (const auto& given : cases) {
        ExpectTaken(Concat("investigation.", given.key), {Concat(given.value), given.taken}, [&] {
            save().Rows(Concat("UPDATE investigation SET value = '", given.value, "' WHERE key = '", given.key, "'"));
        });
    }
}

// A layout of the tables that the game never makes, as a database tool leaves it: what keeps the game's own writes
// from the file, or a profile gone from a save that holds the progress of one, is told as a damaged save at the first
// request that meets it, naming the file, and the file is left as it is; a retry cannot mend it, a sound copy can.
TEST_F(DamagedValues, ALayoutThatTheGameNeverMakesIsToldAsADamagedSave) {
    // Where the damage is met: at the start, or at the start of a level, once the game has started.
    enum Met { AtStart, AtALevel };
    const struct {
        const char* what;
        std::vector<std::string> statements;
        Met met;
        Taken taken;
    } cases[] = {
        {"the profile's table as a view",
         {"CREATE TABLE kept AS SELECT * FROM player_param", "DROP TABLE player_param",
          "CREATE VIEW player_param AS SELECT key, value FROM kept"},
         AtStart,
         Taken::AsDamage},
        {"a column that needs a value and has none",
         {"ALTER TABLE player_param RENAME TO kept",
          "CREATE TABLE player_param (key TEXT PRIMARY KEY NOT NULL, value TEXT, note TEXT NOT NULL)",
          "INSERT INTO player_param SELECT key, value, '' FROM kept", "DROP TABLE kept"},
         AtStart,
         Taken::AsDamage},
        {"a check on the games' levels",
         {"ALTER TABLE player_game RENAME TO kept",
          "CREATE TABLE player_game (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
          "level INTEGER CHECK (level < 3 OR id = 1), levelStarted BIGINT, levelDifficulty INTEGER, "
          "boosters VARCHAR, moves INTEGER, goals INTEGER, reason INTEGER)",
          "INSERT INTO player_game SELECT * FROM kept", "DROP TABLE kept"},
         AtALevel,
         Taken::AsDamage},
        {"a level that may be played once",
         {"CREATE UNIQUE INDEX once ON player_game (level)"},
         AtALevel,
         Taken::AsDamage},
        {"no profile beside the progress of one", {"DELETE FROM player_param"}, AtStart, Taken::AsDamage},
        {"no table of the profile beside the progress of one", {"DROP TABLE player_param"}, AtStart, Taken::AsDamage},
        // Nothing that the game would not have written: the later of two rows holds, as the game's own writes come
        // later.
        {"the profile's keys without their key",
         {"ALTER TABLE player_param RENAME TO kept", "CREATE TABLE player_param (key TEXT, value TEXT)",
          "INSERT INTO player_param SELECT * FROM kept", "INSERT INTO player_param VALUES ('level', '9')",
          "DROP TABLE kept"},
         AtStart,
         Taken::AsItIs},
        {"no profile beside the tutorials seen",
         {"DELETE FROM player_param", "DELETE FROM inventory_item", "DELETE FROM player_game",
          "DELETE FROM investigation", "DELETE FROM investigation_active_missions", "DELETE FROM investigation_log",
          "DELETE FROM customizable_item"},
         AtStart,
         Taken::AsItIs},
        // A new player, as on a first start.
        {"nothing at all",
         {"DELETE FROM player_param", "DELETE FROM inventory_item", "DELETE FROM player_game",
          "DELETE FROM investigation", "DELETE FROM investigation_active_missions", "DELETE FROM investigation_log",
          "DELETE FROM tutorial_complete", "DELETE FROM customizable_item"},
         AtStart,
         Taken::AsItIs},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.what);
        Kill();
        std::filesystem::remove(save().path());
        FillEveryTable();
        for (const std::string& statement : given.statements) {
            save().Rows(statement);
        }
        if (given.met == AtALevel) {
            ASSERT_FALSE(Start().error());
        }
        const std::string bytes = ReadFile(save().path()), rows = save().Dump();
        const Result result = given.met == AtStart ? Result(Start()) : StartLevel(3);
        if (given.taken == Taken::AsItIs) {
            EXPECT_GRANTED(result);
            continue;
        }
        const Ref<Error> fault = result.error() ? ErrorExtension::FindDeviceError(result.error()) : nullptr;
        if (!fault) {
            ADD_FAILURE() << ToText(result.error());
            continue;
        }
        EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED_SAVE);
        EXPECT_EQ(fault->localizedMessage(), Told(Taken::AsDamage));
        // A missing table is made as the file is opened, and holds nothing.
        std::string rowsAfter = save().Dump();
        if (const std::size_t made = rowsAfter.find("[player_param]\n\n");
            made != std::string::npos && rows.find("[player_param]") == std::string::npos) {
            rowsAfter.erase(made, std::string_view("[player_param]\n\n").size());
            EXPECT_EQ(rowsAfter, rows);
            continue;
        }
        EXPECT_TRUE(ReadFile(save().path()) == bytes);
    }
}

// SQLite refuses a row more to a table that numbers its rows itself once the number is the last there is, as though the
// disk were full. The disk has room: the save is told damaged, naming the file, and is left as it is.
TEST_F(DamagedValues, ARowNumberAtItsEndIsToldAsADamagedSave) {
    const struct {
        const char* table;
        const char* seq;
        std::function<Result()> request;
    } cases[] = {
        {"player_game", "9223372036854775807", [&] { return StartLevel(4); }},
        // Past what the attempt's number holds.
        {"player_game", "1099511627776", [&] { return StartLevel(4); }},
        {"investigation_log", "9223372036854775807", [&] { return Game(&IGameService::DoAction, 2, 1, 1); }},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(Concat(given.table, " ", given.seq));
        Kill();
        std::filesystem::remove(save().path());
        FillEveryTable();
        save().SetPlayer("stars", 3);
        save().Rows(Concat("UPDATE sqlite_sequence SET seq = ", given.seq, " WHERE name = '", given.table, "'"));
        ASSERT_FALSE(Start().error());
        const std::string bytes = ReadFile(save().path());
        const Result refused = given.request();
        const Ref<Error> fault = refused.error() ? ErrorExtension::FindDeviceError(refused.error()) : nullptr;
        if (!fault) {
            ADD_FAILURE() << ToText(refused.error());
            continue;
        }
        EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED_SAVE);
        EXPECT_EQ(fault->localizedMessage(), Told(Taken::AsDamage));
        EXPECT_TRUE(ReadFile(save().path()) == bytes);
    }
}

}  // namespace
}  // namespace calverin
