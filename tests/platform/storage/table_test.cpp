/*
 * Runs a typed table of notes against an SQLite file in a temporary folder. The fixture creates
 * the table before each test body, so rows go in by one call and are compared whole when selected
 * again. The last test opens the same file a second time, in a process that gets killed.
 */
#include "platform/storage/table.h"

#include <gtest/gtest.h>

#include <csignal>

#include "harness/test_files.h"

namespace platform {
namespace {

struct Note {
    int id = 0;
    std::string text;
    DateTime written;
    int rank = 7;

    bool operator==(const Note&) const = default;
};

class Storage : public testing::Test {
protected:
    Storage() { notes.CreateOrExtend(database); }

    // Insert fills in the id that SQLite gave, so the note is returned only after it.
    Note Add(std::string text) {
        Note note{0, std::move(text), DateTime(638'000'000'000'000'001), 1};
        notes.Insert(database, note);
        return note;
    }

    // Declaration order matters: the file needs its folder, and the table its columns. Destruction
    // runs backwards, closing the database first.
    TempFolder folder;
    Database database{folder / "notes.sqlite"};
    std::vector<Column> columns = {Column::Of<&Note::id>("id").AutoIncrement(),
                                   Column::Of<&Note::text>("text").Unique(), Column::Of<&Note::written>("written"),
                                   Column::Of<&Note::rank>("rank")};
    Table<Note> notes{"note", columns};
};

TEST_F(Storage, RecordsComeBackAsWrittenAndIdsAreNeverReused) {
    const Note hostile = Add("'); DROP TABLE note; -- \"мышь\"");
    EXPECT_EQ(notes.Select(database, "WHERE text = ?", hostile.text), std::vector{hostile});
    EXPECT_THROW(Add(hostile.text), DatabaseException);

    notes.Delete(database);
    // Autoincrement remembers id 1 after its row is deleted, and the refused duplicate took no
    // number.
    EXPECT_EQ(Add("").id, 2);
    notes.InsertOrReplace(database, {9, "", {}, 3});
    EXPECT_EQ(notes.Select(database), (std::vector{Note{9, "", {}, 3}}));
}

// TEXT matches the column text despite its case, extra is ignored, and the missing rank reads as
// 7.
TEST_F(Storage, AnOlderTableGainsItsMissingColumnsAndKeepsItsRows) {
    database.Write("CREATE TABLE old (id integer primary key autoincrement, TEXT varchar, extra integer)");
    database.Write("INSERT INTO old VALUES (1, 'kept', 5)");
    const Table<Note> old("old", columns);
    old.CreateOrExtend(database);
    EXPECT_EQ(old.Select(database), (std::vector{Note{1, "kept", {}, 7}}));

    // The second value is 2 to the 40th, too large for an int.
    for (const char* wrong : {"'first'", "1099511627776"}) {
        database.Write(std::string("UPDATE old SET rank = ") + wrong);
        EXPECT_THROW(old.Select(database), DatabaseException) << wrong;
    }
}

TEST_F(Storage, AKillInsideATransactionThatHasReachedTheFileLosesAllOfIt) {
    const Note first = Add("first");
    const auto writeAndDie = [&] {
        Database doomed(folder / "notes.sqlite");
        // A tiny cache makes SQLite spill the megabyte row into the file before the commit.
        doomed.Query("PRAGMA cache_size = 1");
        doomed.InTransaction([&] {
            notes.InsertOrReplace(doomed, {1, std::string(1 << 20, 'x'), {}, 0});
            doomed.setWriteHook([] { std::raise(SIGKILL); });
        });
    };
    EXPECT_EXIT(WithinPatience(writeAndDie), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(notes.Select(database), std::vector{first});
}

}  // namespace
}  // namespace platform
