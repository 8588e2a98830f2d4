#include "platform/storage/database.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "harness/test_files.h"

namespace platform {
namespace {

// A file that may only be read, as on a disk that takes no writes, is read, and copied as a whole; only a write is
// refused, and it names the file when its folder takes writes, or else the folder.
TEST(Database, AFileThatMayOnlyBeReadIsReadAndRefusesOnlyWrites) {
    using std::filesystem::perms;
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
                                           : LocalFault{LocalFault::Kind::Unwritable, folder};
        EXPECT_EQ(ReadFile(seen), Concat("True kept ", static_cast<int>(expected.kind), " ", expected.path.string()))
            << what;
        EXPECT_EQ(Database(root / "copy.sqlite").Query("SELECT text FROM note"), std::vector<SqlRow>{{"kept"}}) << what;
        permissions(folder, perms::all);
    }
}

}  // namespace
}  // namespace platform
