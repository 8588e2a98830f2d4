#include "platform/storage/local_fault.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/format.h"
#include "harness/test_files.h"
#include "platform/storage/database.h"

namespace platform {
namespace {

using Kind = LocalFault::Kind;
using Use = LocalFault::Use;
using std::filesystem::perms;

std::string Told(const LocalFault& fault) {
    return fault ? fault.description() : "none";
}

/// What the reader of the game's own files finds, as a fault: none when it reads the bytes.
LocalFault FoundByReader(const Path& file) {
    try {
        return ReadPlainFile(file, 5) ? LocalFault() : LocalFault{Kind::Missing, file};
    } catch (const DamagedFileException&) {
        return {Kind::Damaged, file};
    } catch (const FileException& failure) {
        return LocalFault::Of(failure.error(), failure.path(), Use::Read);
    }
}

/// What writing `file` anew finds, as the game writes its settings and the states of its services.
LocalFault FoundByWriter(const Path& file) {
    try {
        WriteFile(file, "{}");
        return {};
    } catch (const FileException& failure) {
        return LocalFault::Of(failure.error(), failure.path(), Use::Write);
    }
}

/// What opening `file` as a database and writing to it finds.
LocalFault FoundByDatabase(const Path& file) {
    try {
        Database(file).Write("CREATE TABLE IF NOT EXISTS note (text)");
        return {};
    } catch (const DatabaseException& failure) {
        return failure.fault();
    }
}

// Every reader and writer of the game's files tells each kind of file alike, as an ordinary user finds it: the reader
// of the game's own files and the fault told of a file that could not be read agree on what is missing, what is
// damaged and what the system keeps from the game; the place of a file tells only what stands there or keeps it from
// being looked at; and the save's database, which also writes, tells what keeps it from being written.
TEST(LocalFault, EveryReaderTellsEachKindOfFileAlike) {
    const TempFolder root;
    const Path folder = root / "folder", shut = folder / "shut";
    const std::string longName(300, 'n');
    // Short enough for the system, too long for SQLite, which adds its journal's suffix to the full path.
    Path deep = folder;
    while (deep.native().size() < 505) {
        deep /= std::string(100, 'd');
    }
    const struct {
        const char* what;
        Path file;
        std::function<void(const Path&)> make;
        Kind reading, place, database;
        bool isWithoutDescriptors = false;
    } cases[] = {
        {"nothing", folder / "none", nullptr, Kind::Missing, Kind::None, Kind::None},
        {"a path through a plain file", folder / "plain/file", nullptr, Kind::Missing, Kind::None, Kind::NotAFolder},
        {"a file that may only be read", folder / "kept", [](const Path& at) { MakeFile(at, kEveryoneReads); },
         Kind::None, Kind::None, Kind::UnwritableFile},
        {"a file that may not be read", folder / "secret", [](const Path& at) { MakeFile(at, perms::none); },
         Kind::UnreadableFile, Kind::None, Kind::UnreadableFile},
        {"a folder", folder / "box", [](const Path& at) { create_directory(at); }, Kind::Damaged, Kind::NotAFile,
         Kind::NotAFile},
        {"a link to a folder", folder / "to box", [&](const Path& at) { create_directory_symlink(folder, at); },
         Kind::Damaged, Kind::NotAFile, Kind::NotAFile},
        {"a link that leads nowhere", folder / "dangling",
         [&](const Path& at) { create_symlink(folder / "nowhere", at); }, Kind::Damaged, Kind::NotAFile,
         Kind::NotAFile},
        {"a pipe", folder / "pipe", MakePipe, Kind::Damaged, Kind::NotAFile, Kind::NotAFile},
        {"in a folder that may only be read", shut / "file", [&](const Path&) { permissions(shut, kEveryoneReads); },
         Kind::Unsearchable, Kind::Unsearchable, Kind::Unsearchable},
        {"in a folder that may not be opened at all", shut / "file",
         [&](const Path&) { permissions(shut, perms::none); }, Kind::Unsearchable, Kind::Unsearchable,
         Kind::Unsearchable},
        {"a name too long for the system", folder / longName, nullptr, Kind::PathTooLong, Kind::PathTooLong,
         Kind::PathTooLong},
        {"a path too long for a database", deep / "save", nullptr, Kind::Missing, Kind::None, Kind::PathTooLong},
        {"no file left to open", folder / "plain", nullptr, Kind::ResourceLimit, Kind::None, Kind::ResourceLimit, true},
    };
    // A folder's fault names the folder, any other the file.
    const auto fault = [&](Kind kind, const Path& file) {
        const Path at = kind == Kind::Unsearchable ? shut : kind == Kind::NotAFolder ? file.parent_path() : file;
        return kind == Kind::None ? LocalFault() : LocalFault{kind, at};
    };
    const Path seen = root / "seen";
    for (const auto& [what, file, make, reading, place, database, isWithoutDescriptors] : cases) {
        remove_all(folder);
        create_directories(shut);
        create_directories(deep);
        WriteFile(folder / "plain", "");
        WriteFile(shut / "file", "");
        if (make) {
            make(file);
        }
        permissions(folder, perms::all);
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&, file = file, isWithoutDescriptors = isWithoutDescriptors] {
            std::string found;
            {
                const std::optional<NoFilesLeft> limit =
                    isWithoutDescriptors ? std::make_optional<NoFilesLeft>() : std::nullopt;
                // In turn, since the database makes the file.
                using Reader = std::function<LocalFault(const Path&)>;
                for (const Reader& reader : {Reader(FoundByReader), Reader(LocalFault::OfReading),
                                             Reader(LocalFault::OfFilePlace), Reader(FoundByDatabase)}) {
                    found += (found.empty() ? "" : " | ") + Told(reader(file));
                }
            }
            WriteFile(seen, found);
        })) << what;
        // A file that its reader reads is at fault only for its bytes.
        const Kind ofReading = reading == Kind::None ? Kind::Damaged : reading;
        EXPECT_EQ(ReadFile(seen), Concat(Told(fault(reading, file)), " | ", Told(fault(ofReading, file)), " | ",
                                         Told(fault(place, file)), " | ", Told(fault(database, file))))
            << what;
        permissions(shut, perms::all);
    }
}

// What cannot be staged here is told by its reason alone.
TEST(LocalFault, TellsALimitOfTheSystemAsOne) {
    const Path file = "/data/Internal/calverin.sqlite";
    for (const int error : {EMFILE, ENFILE, ENOMEM}) {
        EXPECT_EQ(LocalFault::Of(error, file, Use::Change), (LocalFault{Kind::ResourceLimit, file})) << error;
    }
    EXPECT_EQ(LocalFault::Of(EDQUOT, file, Use::Write), (LocalFault{Kind::NoRoom, file.parent_path()}));
    // Room on the disk would not help a file that would pass the limit on its size.
    EXPECT_EQ(LocalFault::Of(EFBIG, file, Use::Change), (LocalFault{Kind::FileSizeLimit, file}));
    EXPECT_EQ(LocalFault::Of(EIO, file, Use::Read), (LocalFault{Kind::Damaged, file}));
    EXPECT_EQ(LocalFault::Of(EIO, file, Use::Change), LocalFault());
}

// A write refused as busy is the fault of a file in the place, which something is mounted over, and of no folder: one
// that takes no files is told by where they were to be written.
TEST(LocalFault, ABusyPlaceIsTheFaultOfTheFileAlone) {
    const TempFolder root;
    const Path file = root / "store.json", folder = root / "Reports";
    WriteFile(file, "{}");
    create_directories(folder);
    EXPECT_EQ(KindAndPlace(LocalFault::Of(EBUSY, file, Use::Write)), KindAndPlace({Kind::UnwritableFile, file}));
    EXPECT_EQ(LocalFault::Of(EBUSY, root / "none.json", Use::Write), LocalFault());
    EXPECT_EQ(LocalFault::Of(EBUSY, file, Use::Read), (LocalFault{Kind::Damaged, file}));
    const std::error_code busy(EBUSY, std::generic_category());
    EXPECT_EQ(KindAndPlace(LocalFault::OfWriting(busy, folder)), KindAndPlace({Kind::UnwritableFolder, folder}));
}

// A file where a folder on the way to a file belongs is named as such, whatever the system said of the file, as is a
// folder that takes no writes where the missing ones are to be made; a folder that is there leaves the file's fault to
// its error.
TEST(LocalFault, AWriteWhoseFolderIsNotThereNamesWhatStandsInTheWay) {
    const TempFolder root;
    const Path file = root / "Temp", shut = root / "shut";
    WriteFile(file, "");
    std::filesystem::create_directories(shut);
    const std::error_code notAFolder(ENOTDIR, std::generic_category());
    EXPECT_EQ(LocalFault::OfWriting(notAFolder, file / "Video"), (LocalFault{Kind::NotAFolder, file}));
    EXPECT_EQ(LocalFault::MakeFolder(file / "Video"), (LocalFault{Kind::NotAFolder, file}));
    // Links that lead to each other lead to no folder, as one that leads nowhere does.
    const Path loop = root / "loop", nowhere = root / "nowhere";
    std::filesystem::create_symlink(root / "back", loop);
    std::filesystem::create_symlink(loop, root / "back");
    std::filesystem::create_symlink(root / "missing", nowhere);
    for (const Path& link : {loop, nowhere}) {
        EXPECT_EQ(KindAndPlace(LocalFault::MakeFolder(link / "data")), KindAndPlace({Kind::NotAFolder, link}));
        EXPECT_EQ(KindAndPlace(LocalFault::MakeFolder(link)), KindAndPlace({Kind::NotAFolder, link}));
    }
    EXPECT_EQ(LocalFault::Of(ENOTDIR, file / "Video" / "intro.mp4", Use::Write), (LocalFault{Kind::NotAFolder, file}));
    EXPECT_EQ(LocalFault::Of(ENOENT, root / "file.json", Use::Write), LocalFault());
    permissions(shut, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec);
    const Path seen = root / "seen";
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        WriteFile(seen, Told(LocalFault::Of(ENOENT, shut / "Services" / "store.jsonl", Use::Change)));
    }));
    EXPECT_EQ(ReadFile(seen), "Can't write to " + shut.string());
    permissions(shut, perms::all);
}

// A folder whose path, or a name on it, is longer than the system takes is the one named, not the folder above it.
TEST(LocalFault, AFolderTooLongToMakeIsNamed) {
    const TempFolder root;
    const Path longName = root / std::string(300, 'a') / "data";
    Path longPath = root.path();
    for (int step = 0; step < 25; ++step) {
        longPath /= std::string(200, 'b');
    }
    for (const Path& folder : {longName, longPath}) {
        EXPECT_EQ(KindAndPlace(LocalFault::MakeFolder(folder)), KindAndPlace({Kind::PathTooLong, folder}));
    }
}

// A write that the system refuses names what refuses it, never a folder that takes writes or is not there: where
// missing folders were to be made, the nearest one that is there, and a file that may not be replaced while its
// folder takes writes.
TEST(LocalFault, ARefusedWriteNamesWhatRefusesIt) {
    const TempFolder root;
    const Path bundles = root / "Cache/Bundles", seen = root / "seen";
    create_directories(bundles);
    permissions(bundles, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec);
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        std::error_code made;
        create_directories(bundles / "Android", made);
        WriteFile(seen, Concat(KindAndPlace(LocalFault::OfWriting(made, bundles / "Android")), " | ",
                               KindAndPlace(FoundByWriter(bundles / "Android/62"))));
    }));
    EXPECT_EQ(ReadFile(seen), Concat(KindAndPlace({Kind::UnwritableFolder, bundles}), " | ",
                                     KindAndPlace({Kind::UnwritableFolder, bundles})));
    permissions(bundles, perms::all);

    // A file that may not be replaced, in each way that it may be here, is the file's own fault to its writer, to the
    // save's database, which writes it where it lies, and to the teller of a refused write.
    ASSERT_FALSE(FixedFileWays().empty()) << "No file can be kept from being replaced here";
    const Path shared = root / "shared", fixed = shared / "fixed";
    for (const FixedFile way : FixedFileWays()) {
        create_directories(shared);
        WriteFile(fixed, "");
        EXPECT_TRUE(RunWithFixedFile(way, root.path(), fixed, [&] {
            WriteFile(seen, Concat(KindAndPlace(FoundByWriter(fixed)), " | ", KindAndPlace(FoundByDatabase(fixed)),
                                   " | ", KindAndPlace(LocalFault::OfRefusedWrite(fixed))));
        })) << Describe(way);
        const std::string told = KindAndPlace({Kind::UnwritableFile, fixed});
        EXPECT_EQ(ReadFile(seen), Concat(told, " | ", told, " | ", told)) << Describe(way);
        EXPECT_EQ(ReadFile(fixed), "") << Describe(way);
        remove_all(shared);
    }
}

}  // namespace
}  // namespace platform
