/*
 * Runs a caller's `make` under a table of TMPDIR values and compares the folder it reports, or the
 * fault it throws, with the expected one. The table runs in this process; a last case runs in a
 * child process under an ordinary user, with its result passed back through a file.
 */
#include "harness/temporary_folders.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/format.h"
#include "harness/test_files.h"
#include "platform/storage/local_fault.h"

namespace platform {

// Changes the working folder and the environment of the whole process while it runs, so no other
// thread may depend on either meanwhile.
void ExpectMadeWhereTMPDIRSays(const std::function<Path()>& make) {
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
    // The relative values below resolve from here. `working` is declared after `root` and so
    // destroyed before it: the process has left the folder by the time it is removed.
    std::filesystem::current_path(root.path());
    const std::string missing = (root / "missing").string(), file = (root / "file").string();
    const struct {
        // None unsets the variable, while "" sets it to nothing; both must lead to /tmp.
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
    for (const auto& [value, within, told] : cases) {
        SCOPED_TRACE(Concat("TMPDIR ", value.value_or("unset")));
        const ScopedEnvironment temporary("TMPDIR", value);
        try {
            // Where a refusal was due, a `make` that returns fails the next check, whatever it
            // gave. "./relative/../relative" must come back as `root / "relative"`, full and
            // without the dots.
            EXPECT_EQ(make(), within.value_or(Path()));
            EXPECT_TRUE(within);
        } catch (const LocalFaultException& refused) {
            EXPECT_FALSE(within);
            EXPECT_EQ(refused.message(), told);
        }
    }
    // None is left behind.
    EXPECT_TRUE(is_empty(odd));
    EXPECT_TRUE(is_empty(root / "relative"));

    // A folder that takes no writes, as an ordinary user finds it: closed to its owner too, for the tests run as one.
    const Path closed = root / "closed", seen = root / "seen";
    create_directories(closed);
    using std::filesystem::perms;
    // Mode 0555: the folder can be listed and entered, but nothing can be made in it.
    permissions(closed, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                            perms::others_read | perms::others_exec);
    // Set before the child process is forked, which inherits it.
    const ScopedEnvironment temporary("TMPDIR", closed.string());
    // A failed expectation in the child would not reach this process, so the child writes down
    // either outcome in `seen`, and the comparison follows here.
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        try {
            WriteFile(seen, make().string());
        } catch (const LocalFaultException& refused) {
            WriteFile(seen, refused.message());
        }
    }));
    EXPECT_EQ(ReadFile(seen), Concat("Can't make a temporary folder in ", closed.string(),
                                     ", which TMPDIR names: Can't write to ", closed.string()));
}

}  // namespace platform
