/*
 * Makes a temporary folder, checks its prefix and the six characters after it, then removes it and
 * hands its parent to the harness, which compares that with what TMPDIR says.
 */
#include "platform/storage/temporary_folder.h"

#include <gtest/gtest.h>

#include "harness/temporary_folders.h"

namespace platform {
namespace {

TEST(TemporaryFolder, IsMadeWhereTMPDIRSaysOrToldWhyNot) {
    ExpectMadeWhereTMPDIRSays([] {
        const Path made = MakeTemporaryFolder("calverin-test-");
        EXPECT_TRUE(is_directory(made));
        EXPECT_EQ(made.filename().string().size(), std::string_view("calverin-test-").size() + 6) << made;
        EXPECT_TRUE(made.filename().string().starts_with("calverin-test-")) << made;
        std::filesystem::remove(made);
        return made.parent_path();
    });
}

}  // namespace
}  // namespace platform
