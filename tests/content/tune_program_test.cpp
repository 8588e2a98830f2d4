#include "content/content_fixture.h"

namespace calverin::content {
namespace {

class TunePrograms : public ContentFixture {
protected:
    /// The names in a folder, of files and folders alike.
    static std::vector<std::string> Names(const Path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// The programs that render a tune leave nothing of theirs in a home where they never ran, nor in the temporary
// folder: the synthesizer opens no sound device, whose server would keep a folder there for each such home.
TEST_F(TunePrograms, LeaveNothingInAFreshHomeNorInTheTemporaryFolder) {
    const TempFolder home;
    const TempFolder temporary;
    const ScopedEnvironment homeValue("HOME", home.path().string());
    const ScopedEnvironment temporaryValue("TMPDIR", temporary.path().string());
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    Write("remote/Tune.abc", "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\n");
    Build();

    EXPECT_TRUE(std::filesystem::exists(pack() / "Remote/Tune.mp3"));
    EXPECT_THAT(Names(home.path()), testing::IsEmpty());
    EXPECT_THAT(Names(temporary.path()), testing::IsEmpty());
}

}  // namespace
}  // namespace calverin::content
