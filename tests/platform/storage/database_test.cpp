#include "platform/storage/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <future>
#include <iostream>
#include <thread>

#include "base/format.h"
#include "harness/test_files.h"

namespace platform {
namespace {

using std::filesystem::perms;

void LinkToAFile(const Path& at) {
    const Path target = at.string() + ".target";
    WriteFile(target, "");
    permissions(target, perms::all);
    create_symlink(target, at);
}

// A file that may only be read, as on a disk that takes no writes, is read, and copied as a whole; only a write is
// refused, and it names the file when its folder takes writes, or else the folder.
TEST(Database, AFileThatMayOnlyBeReadIsReadAndRefusesOnlyWrites) {
    const struct {
        const char* what;
        perms folder;
        const char* place;
    } cases[] = {
        {"in a folder that takes writes", perms::all, "data.sqlite"},
        {"in a folder that takes none",
         perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec | perms::others_read |
             perms::others_exec,
         ""},
    };
    for (const auto& [what, folderMode, place] : cases) {
        const TempFolder root;
        const Path folder = root / "save", file = folder / "data.sqlite", seen = root / "seen";
        Database(file).Write("CREATE TABLE note (text)");
        Database(file).Write("INSERT INTO note VALUES ('kept')");
        permissions(file, perms::owner_read | perms::group_read | perms::others_read);
        permissions(folder, folderMode);
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
            Database database(file);
            std::string found = Concat(database.isReadOnly(), " ",
                                       std::get<std::string>(database.Query("SELECT text FROM note").at(0).at(0)));
            database.Query("VACUUM INTO ?", {(root / "copy.sqlite").string()});
            try {
                database.Write("INSERT INTO note VALUES ('new')");
            } catch (const DatabaseException& refused) {
                found += Concat(" ", static_cast<int>(refused.fault().kind), " ", refused.fault().path.string());
            }
            WriteFile(seen, found);
        })) << what;
        const LocalFault expected = *place ? LocalFault{LocalFault::Kind::UnwritableFile, file}
                                           : LocalFault{LocalFault::Kind::UnwritableFolder, folder};
        EXPECT_EQ(ReadFile(seen), Concat("True kept ", static_cast<int>(expected.kind), " ", expected.path.string()))
            << what;
        EXPECT_EQ(Database(root / "copy.sqlite").Query("SELECT text FROM note"), std::vector<SqlRow>{{"kept"}}) << what;
        permissions(folder, perms::all);
    }
}

// A file that SQLite keeps beside the save and cannot use is named, rather than the folder that holds it; a folder that
// takes no writes is named, whatever lies in it. What the save holds is kept.
TEST(Database, TellsTheFileBesideItThatItCannotUse) {
    const struct {
        const char* what;
        const char* companion;
        bool isLogAhead;
        std::function<void(const Path&)> make;
        bool isFolderShut;
        const char* told;
    } cases[] = {
        {"a journal that may only be read", "-journal", false, [](const Path& at) { MakeFile(at, kEveryoneReads); },
         false, "-journal"},
        {"a journal that may not be read", "-journal", false, [](const Path& at) { MakeFile(at, perms::none); }, false,
         "-journal"},
        {"a journal that is a link", "-journal", false, LinkToAFile, false, "-journal"},
        {"a log that may only be read", "-wal", true, [](const Path& at) { MakeFile(at, kEveryoneReads); }, false,
         "-wal"},
        {"a log that is a link", "-wal", true, LinkToAFile, false, "-wal"},
        {"a shared index that may only be read", "-shm", true, [](const Path& at) { MakeFile(at, kEveryoneReads); },
         false, "-shm"},
        {"an empty journal in a folder that takes no writes", "-journal", false,
         [](const Path& at) { MakeFile(at, perms::all); }, true, ""},
        {"nothing beside it in a folder that takes no writes", "-journal", false, nullptr, true, ""},
    };
    for (const auto& [what, companion, isLogAhead, make, isFolderShut, told] : cases) {
        const TempFolder root;
        const Path folder = root / "save", file = folder / "data.sqlite", seen = root / "seen";
        Database(file).Write("CREATE TABLE note (text)");
        Database(file).Write("INSERT INTO note VALUES ('kept')");
        if (isLogAhead) {
            Database(file).Query("PRAGMA journal_mode = WAL");
        }
        const Path besides = file.string() + companion;
        if (make) {
            make(besides);
        }
        permissions(file, perms::all);
        permissions(folder, isFolderShut ? kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec
                                         : perms::all);
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
            try {
                Database(file).Write("INSERT INTO note VALUES ('new')");
                WriteFile(seen, "written");
            } catch (const DatabaseException& refused) {
                WriteFile(seen, refused.fault().path.string());
            }
        })) << what;
        EXPECT_EQ(ReadFile(seen), *told ? file.string() + told : folder.string()) << what;
        permissions(folder, perms::all);
        // What was written in the folder that took no writes lies in the journal, which takes it back.
        if (!isFolderShut) {
            std::filesystem::remove(besides);
        }
        EXPECT_EQ(Database(file).Query("SELECT text FROM note"), std::vector<SqlRow>{{"kept"}}) << what;
    }
}

// What keeps the file from being used once it is open, as a journal that appears beside it, is told at the next
// transaction as a start on the same files tells it, and not as SQLite's I/O error after it has removed the journal
// that it could not write. What the save held is kept.
TEST(Database, WhatKeepsItFromBeingUsedInPlayIsToldAsAtAStart) {
    const TempFolder root;
    const Path folder = root / "save", file = folder / "data.sqlite", journal = file.string() + "-journal";
    const Path aside = root / "aside";
    const auto shut = [&](perms mode) { return [&folder, mode] { permissions(folder, mode); }; };
    const struct {
        const char* what;
        std::function<void()> make;
        LocalFault::Kind kind;
        Path place;
    } cases[] = {
        {"a journal that may only be read", [&] { MakeFile(journal, kEveryoneReads); },
         LocalFault::Kind::UnwritableFile, journal},
        {"a journal that may not be read", [&] { MakeFile(journal, perms::none); }, LocalFault::Kind::UnreadableFile,
         journal},
        {"a journal that is a link", [&] { LinkToAFile(journal); }, LocalFault::Kind::NotAFile, journal},
        {"a journal that is a pipe", [&] { MakePipe(journal); }, LocalFault::Kind::NotAFile, journal},
        {"the file made read-only", [&] { permissions(file, kEveryoneReads); }, LocalFault::Kind::UnwritableFile, file},
        {"a folder that takes no writes",
         shut(kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec),
         LocalFault::Kind::UnwritableFolder, folder},
        {"a folder that may not be searched", shut(perms::owner_read | perms::owner_write),
         LocalFault::Kind::Unsearchable, folder},
        {"a file in the folder's place",
         [&] {
             std::filesystem::rename(folder, aside);
             WriteFile(folder, "");
         },
         LocalFault::Kind::NotAFolder, folder},
        {"a pipe in the file's place",
         [&] {
             std::filesystem::rename(file, aside);
             MakePipe(file);
         },
         LocalFault::Kind::NotAFile, file},
    };
    for (const auto& [what, make, kind, place] : cases) {
        const Path seen = root / "seen";
        // The user's own files, whose modes the user may change.
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&, &make = make] {
            Database(file).Write("CREATE TABLE note (text)");
            Database(file).Write("INSERT INTO note VALUES ('kept')");
            const auto found = [](const std::function<void()>& use) {
                try {
                    use();
                    return std::string("written");
                } catch (const DatabaseException& refused) {
                    return Concat(static_cast<int>(refused.fault().kind), " ", refused.fault().path.string());
                }
            };
            Database database(file);
            make();
            const std::string inPlay =
                found([&] { database.InTransaction([&] { database.Write("INSERT INTO note VALUES ('new')"); }); });
            const std::string atAStart = found([&] {
                Database started(file);
                started.InTransaction([&] { started.Write("INSERT INTO note VALUES ('new')"); });
            });
            WriteFile(seen, inPlay + " | " + atAStart);
        })) << what;
        const std::string expected = Concat(static_cast<int>(kind), " ", place.string());
        EXPECT_EQ(ReadFile(seen), expected + " | " + expected) << what;

        permissions(folder, perms::all);
        std::error_code ignored;
        std::filesystem::remove(journal, ignored);
        if (std::filesystem::exists(aside)) {
            const Path put = std::filesystem::is_directory(aside) ? folder : file;
            std::filesystem::remove(put);
            std::filesystem::rename(aside, put);
        }
        EXPECT_EQ(Database(file).Query("SELECT text FROM note"), std::vector<SqlRow>{{"kept"}}) << what;
        std::filesystem::remove_all(folder);
    }
}

// What lies at the path of the open file is told against that file as the connection left it: a copy of it put back
// goes on, a program that wrote to it through SQLite took it further, and what else stands there is no longer it.
TEST(Database, TellsHowWhatLiesAtItsPathStandsToTheOpenFile) {
    using Standing = Database::Standing;
    const struct {
        const char* what;
        std::function<void(const Path& file, const Path& older, const Path& aside)> make;
        Standing standing;
    } cases[] = {
        {"nothing done", [](const Path&, const Path&, const Path&) {}, Standing::Same},
        {"moved away", [](const Path& file, const Path&, const Path& aside) { rename(file, aside); }, Standing::Gone},
        {"removed, and a copy as it was left put back",
         [](const Path& file, const Path&, const Path& aside) {
             copy_file(file, aside);
             remove(file);
             rename(aside, file);
         },
         Standing::Copy},
        {"an older copy moved over it", [](const Path& file, const Path& older, const Path&) { rename(older, file); },
         Standing::Replaced},
        {"an older copy written over it",
         [](const Path& file, const Path& older, const Path&) { WriteInPlace(file, ReadFile(older)); },
         Standing::Replaced},
        {"emptied", [](const Path& file, const Path&, const Path&) { WriteInPlace(file, ""); }, Standing::Replaced},
        {"another database moved over it",
         [](const Path& file, const Path&, const Path& aside) {
             Database(aside).Write("CREATE TABLE other (text)");
             rename(aside, file);
         },
         Standing::Replaced},
        {"marked as of a later format",
         [](const Path& file, const Path&, const Path&) { WriteInPlace(file, "\3", 18, false); },
         Standing::LaterFormat},
        {"written to by another program through SQLite",
         [](const Path& file, const Path&, const Path&) { Database(file).Write("INSERT INTO note VALUES ('more')"); },
         Standing::ChangedElsewhere},
        {"written over with what is no database",
         [](const Path& file, const Path&, const Path&) { WriteInPlace(file, std::string(4096, 'x')); },
         Standing::Unknown},
        {"a folder in its place",
         [](const Path& file, const Path&, const Path& aside) {
             rename(file, aside);
             create_directories(file / "kept");
         },
         Standing::Unknown},
        {"a link in its place that leads nowhere",
         [](const Path& file, const Path&, const Path& aside) {
             rename(file, aside);
             create_symlink("nowhere", file);
         },
         Standing::Unknown},
    };
    for (const auto& [what, make, standing] : cases) {
        const TempFolder root;
        const Path file = root / "data.sqlite", older = root / "older.sqlite", aside = root / "aside.sqlite";
        Database database(file);
        database.InTransaction([&] { database.Write("CREATE TABLE note (text)"); });
        copy_file(file, older);
        database.InTransaction([&] { database.Write("INSERT INTO note VALUES ('kept')"); });
        EXPECT_EQ(database.standing(), Standing::Same) << what;

        make(file, older, aside);
        EXPECT_EQ(database.standing(), standing) << what;
        if (standing == Standing::Copy) {
            database.Reopen();
            EXPECT_EQ(database.standing(), Standing::Same) << what;
            EXPECT_EQ(database.Query("SELECT text FROM note"), std::vector<SqlRow>{{"kept"}}) << what;
        }
        if (standing == Standing::ChangedElsewhere) {
            database.InTransaction([&] { database.Write("INSERT INTO note VALUES ('mine')"); });
            EXPECT_EQ(database.standing(), Standing::Same) << what;
        }
    }
    // A failed check names the standing.
    EXPECT_EQ(testing::PrintToString(Standing::ChangedElsewhere), "ChangedElsewhere");
}

// Another program that holds the file, for reading, to write or writing, is waited for, and past the wait told as
// holding it; the transaction keeps nothing. A program that lets go within the wait is never noticed.
TEST(Database, AFileThatAnotherProgramHoldsIsWaitedForAndThenToldAsLocked) {
    const char* locks[] = {"BEGIN", "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"};
    const auto holdAndWrite = [](const char* lock, bool isLetGo) {
        const TempFolder root;
        const Path file = root / "data.sqlite";
        Database(file).Write("CREATE TABLE note (text)");
        Database other(file);
        other.Query(lock);
        other.Query("SELECT count(*) FROM note");
        std::thread lettingGo;
        if (isLetGo) {
            lettingGo = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                other.Query("COMMIT");
            });
        }
        Database database(file);
        std::string found = "written";
        try {
            // Reads first, as a request does.
            database.InTransaction([&] {
                database.Query("SELECT count(*) FROM note");
                database.Write("INSERT INTO note VALUES ('new')");
            });
        } catch (const DatabaseException& refused) {
            found = Concat(static_cast<int>(refused.fault().kind), " ", refused.fault().path.string());
        }
        if (lettingGo.joinable()) {
            lettingGo.join();
        } else {
            other.Query("COMMIT");
        }
        const auto rows = Database(file).Query("SELECT count(*) FROM note").at(0).at(0);
        return Concat(found, ", ", std::get<std::int64_t>(rows), " rows; ", file.string());
    };
    // Each waits its while at once with the others.
    std::vector<std::future<std::string>> held, letGo;
    for (const char* lock : locks) {
        held.push_back(std::async(std::launch::async, holdAndWrite, lock, false));
        letGo.push_back(std::async(std::launch::async, holdAndWrite, lock, true));
    }
    for (std::size_t index = 0; index < std::size(locks); ++index) {
        const std::string refused = held[index].get();
        const std::string file = refused.substr(refused.find("; ") + 2);
        EXPECT_EQ(refused, Concat(static_cast<int>(LocalFault::Kind::Locked), " ", file, ", 0 rows; ", file))
            << locks[index];
        EXPECT_THAT(letGo[index].get(), testing::StartsWith("written, 1 rows")) << locks[index];
    }
}

// A write past the process's limit on a file's size, with its signal ignored as the game ignores it, is refused as past
// that limit, naming the file: room on the disk would not help.
TEST(Database, AWritePastTheLimitOnAFilesSizeIsToldAsOne) {
    const TempFolder root;
    const Path file = root / "data.sqlite";
    Database(file).Write("CREATE TABLE note (text)");
    const auto writeUntilRefused = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        Database database(file);
        try {
            for (int row = 0; row < 1000; ++row) {
                database.Write("INSERT INTO note VALUES (?)", {std::string(1000, 'x')});
            }
        } catch (const DatabaseException& refused) {
            std::cerr << refused.fault().description() << "\n";
            std::exit(static_cast<int>(refused.fault().kind));
        }
        std::exit(100);
    };
    EXPECT_EXIT(WithinPatience(writeUntilRefused),
                testing::ExitedWithCode(static_cast<int>(LocalFault::Kind::FileSizeLimit)),
                "Past the limit on the size of a file the game may write: " + file.string());
}

}  // namespace
}  // namespace platform
