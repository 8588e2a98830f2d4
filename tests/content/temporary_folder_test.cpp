#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/format.h"
#include "content/media/process.h"
#include "content/pack/cache.h"
#include "harness/test_files.h"

namespace calverin::content {
namespace {

/// The folder that each of the tool's temporary folders was made in: the workspace of a conversion, and the cache of a
/// build that has no cache folder of its own.
const struct {
    const char* what;
    std::function<Path()> make;
} kTemporaryFolders[] = {
    {"a workspace", [] { return Path(Workspace().File("file")).parent_path().parent_path(); }},
    {"a private cache", [] { return PrivateCacheFolder().path().parent_path(); }},
};

// The tool makes its temporary folders where TMPDIR says, as a full path or from the working folder, and in /tmp where
// it is not set or empty. A folder that TMPDIR names and that cannot take them is told with its place and the variable
// that names it.
TEST(ContentTemporaryFolders, AreMadeWhereTMPDIRSaysOrToldWhyNot) {
    const TempFolder root;
    const Path odd = root / "it's #$ my temp ä";
    create_directories(odd);
    create_directories(root / "relative");
    WriteFile(root / "file", "");
    // Put back at the end, whatever fails.
    const std::shared_ptr<const Path> working(new Path(std::filesystem::current_path()), [](const Path* folder) {
        std::filesystem::current_path(*folder);
        delete folder;
    });
    std::filesystem::current_path(root.path());
    const std::string missing = (root / "missing").string(), file = (root / "file").string();
    const struct {
        std::optional<std::string> value;
        /// Where the folder is made, or none where it cannot be.
        std::optional<Path> within;
        /// What is told where it cannot be made.
        std::string told = {};
    } cases[] = {
        {std::nullopt, Path("/tmp")},
        {"", Path("/tmp")},
        {odd.string(), odd},
        {odd.string() + "/", odd},
        {"relative", root / "relative"},
        {"./relative/../relative", root / "relative"},
        {missing, std::nullopt,
         Concat("Can't make a temporary folder in ", missing, ", which TMPDIR names: there is no such folder")},
        {file, std::nullopt,
         Concat("Can't make a temporary folder in ", file, ", which TMPDIR names: No folder in the place of ", file)},
        {file + "/below", std::nullopt,
         Concat("Can't make a temporary folder in ", file, "/below, which TMPDIR names: No folder in the place of ",
                file)},
    };
    for (const auto& [what, make] : kTemporaryFolders) {
        for (const auto& [value, within, told] : cases) {
            SCOPED_TRACE(Concat(what, " with TMPDIR ", value.value_or("unset")));
            const ScopedEnvironment temporary("TMPDIR", value);
            try {
                EXPECT_EQ(make(), within.value_or(Path()));
                EXPECT_TRUE(within);
            } catch (const std::exception& refused) {
                EXPECT_FALSE(within);
                EXPECT_EQ(std::string(refused.what()), told);
            }
        }
    }
    // None is left behind.
    EXPECT_TRUE(is_empty(odd));
    EXPECT_TRUE(is_empty(root / "relative"));

    // A folder that takes no writes, as an ordinary user finds it: closed to its owner too, for the tests run as one.
    const Path closed = root / "closed";
    create_directories(closed);
    using std::filesystem::perms;
    permissions(closed, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                            perms::others_read | perms::others_exec);
    const ScopedEnvironment temporary("TMPDIR", closed.string());
    for (const auto& [what, make] : kTemporaryFolders) {
        SCOPED_TRACE(what);
        const Path seen = root / "seen";
        const std::function<Path()>& made = make;
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
            try {
                WriteFile(seen, made().string());
            } catch (const std::exception& refused) {
                WriteFile(seen, refused.what());
            }
        }));
        EXPECT_EQ(ReadFile(seen), Concat("Can't make a temporary folder in ", closed.string(),
                                         ", which TMPDIR names: Can't write to ", closed.string()));
    }
}

}  // namespace
}  // namespace calverin::content
