#include "platform/storage/local_fault.h"

#include <gtest/gtest.h>

#include "harness/test_files.h"

namespace platform {
namespace {

// A reader of the game's own files and the fault told of one that cannot be read agree on what is missing, nothing at
// the place, and what is damaged, something else there.
TEST(LocalFault, TellsMissingAndDamagedFilesAsTheirReaderFindsThem) {
    const TempFolder folder;
    WriteFile(folder / "plain", "12345");
    const struct {
        const char* what;
        std::function<void(const Path&)> make;
        LocalFault::Kind kind;
    } cases[] = {
        {"nothing", [](const Path&) {}, LocalFault::Kind::Missing},
        {"a path through a plain file", nullptr, LocalFault::Kind::Missing},
        {"a link that leads nowhere", [&](const Path& at) { create_symlink(folder / "nowhere", at); },
         LocalFault::Kind::Damaged},
        {"a link that leads round", [](const Path& at) { create_symlink(at, at); }, LocalFault::Kind::Damaged},
        {"a folder", [](const Path& at) { create_directory(at); }, LocalFault::Kind::Damaged},
        {"a pipe", MakePipe, LocalFault::Kind::Damaged},
    };
    for (int index = 0; const auto& [what, make, kind] : cases) {
        const Path file = make ? folder / std::to_string(index++) : folder / "plain/file";
        if (make) {
            make(file);
        }
        EXPECT_EQ(LocalFault::OfReading(file).kind, kind) << what;
        if (kind == LocalFault::Kind::Missing) {
            EXPECT_EQ(ReadPlainFile(file, 5), std::nullopt) << what;
        } else {
            EXPECT_THROW(ReadPlainFile(file, 5), DamagedFileException) << what;
        }
    }
}

}  // namespace
}  // namespace platform
