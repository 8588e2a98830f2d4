/*
 * Runs the command line within the test process and checks its exit code and what it writes to the
 * standard error. Both tests go through a table of refused calls; the first closes with one that
 * succeeds. The helper adds the fixture's own folders where a case does not name them, so that a
 * row holds just what it is about.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "content/cli/command_line.h"
#include "content/content_fixture.h"
#include "platform/render/bitmap.h"

namespace calverin::content {
namespace {

using testing::HasSubstr;

class ContentCommandLine : public ContentFixture {
protected:
    /// The exit code and what went to the standard error.
    std::pair<int, std::string> Run(std::vector<std::string> words) const {
        // Options go in front of the subcommand, each before the last: {"bogus"} becomes
        // "calverin-pack --cache ... --pack ... --sources ... bogus".
        for (const auto& [option, value] :
             {std::pair{"--sources", sources()}, {"--pack", pack()}, {"--cache", cache()}}) {
            // Compares whole words, so a case has to give the option and its value as two words,
            // or the default is added as well.
            if (std::find(words.begin(), words.end(), option) == words.end()) {
                words.insert(words.begin(), {option, value.string()});
            }
        }
        words.insert(words.begin(), "calverin-pack");
        // The pointers lead into the strings of words, so the list must not change from here until
        // the run is over.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        CommandLine commandLine("test");
        // The capture is ended by the call that returns its text, so the code is kept in a
        // variable until then.
        testing::internal::CaptureStderr();
        const int code = commandLine.Run(static_cast<int>(argv.size()), argv.data());
        return {code, testing::internal::GetCapturedStderr()};
    }
};

TEST_F(ContentCommandLine, RefusesEveryBadValueOfItsOptions) {
    Write("assets/dots.lua", kDotSource);
    // A plain file, used below where a folder is needed.
    const Path file = sources() / "assets/dots.lua";
    const struct {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        {{"--sources", (sources() / "missing").string(), "build"}, "No such file or directory"},
        {{"--sources", file.string(), "build"}, "it is not a folder"},
        {{"--sources", "", "build"}, "Cannot read"},
        {{"--pack", file.string(), "build"}, "Cannot make the pack in"},
        {{"sheet", "Dot", "--scale", "nan", "-o", "a.png"}, "--scale: Value nan is no number from 0.05 to 8"},
        {{"sheet", "Dot", "--scale", "inf", "-o", "a.png"}, "--scale: Value inf is no number"},
        {{"sheet", "Dot", "--scale", "-1", "-o", "a.png"}, "--scale: Value -1 is no number"},
        {{"sheet", "Dot", "--scale", "0.01", "-o", "a.png"}, "--scale: Value 0.01 is no number"},
        {{"sheet", "Dot", "--scale", "big", "-o", "a.png"}, "--scale: Value big is no number"},
        {{"sheet", "Dot", "--scale", "", "-o", "a.png"}, "--scale"},
        {{"sheet", "Dot", "--scale", "2", "--scale", "3"}, "--scale: given more than once"},
        {{"sheet", "-o", "a.png"}, "filter is required"},
        {{"sheet", "Nothing", "-o", (pack() / "a.png").string()}, "no picture has such a name or source"},
        {{"sheet", "Dot", "-o", (file / "a.png").string()}, "dots.lua/a.png"},
        {{"bogus"}, "bogus is no subcommand"},
    };
    for (const auto& [words, error] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
        const auto [code, output] = Run(words);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(output, HasSubstr(error));
    }
    // Several cases name this relative path as their output; none of the refused calls may have
    // left a picture in the working folder.
    EXPECT_FALSE(std::filesystem::exists("a.png"));

    // The same command with good values passes, so the refusals above come from the values and not
    // from the fixture.
    const auto [code, output] = Run({"sheet", "Dot", "--scale", "2", "-o", (pack() / "a.png").string()});
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(Bitmap::Measure(ReadFile(pack() / "a.png"))->width, 1600);
}

// A name that holds a line break is told in the refusal's one line, the break escaped: in an option, in each folder
// and file that the options name, and in the sources' folder and the source that a problem is told of.
TEST_F(ContentCommandLine, TellsEachRefusalInOneLineWhateverItsNamesHold) {
    // The sprite has to exist for the sheet case to get as far as writing its picture.
    Write("assets/dots.lua", kDotSource);
    const TempFolder work;
    // This name holds a real line break, while the text expected for it below holds a backslash
    // and an "n".
    const Path file = work / "fi\nle";
    WriteFile(file, "");
    const Path broken = work / "con\ntent";
    // The script raises an error on its first line, so the problem told of carries both broken
    // names, the folder's and the source's.
    WriteFile(broken / "assets/ba\nd.lua", "error('no')");
    const std::string escaped = (work / "fi\\nle").string();
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"--bo\ngus", "build"}, "--bo\\ngus"},
        {{"bo\ngus"}, "bo\\ngus is no subcommand"},
        {{"--sources", file.string(), "build"}, escaped},
        {{"--sources", (file / "below").string(), "build"}, escaped + "/below"},
        {{"--pack", (file / "pack").string(), "build"}, "Cannot make the pack in " + escaped},
        {{"sheet", "Dot", "-o", (file / "a.png").string()}, "Cannot write " + escaped + "/a.png"},
        {{"--sources", broken.string(), "build"}, "error: con\\ntent/assets/ba\\nd.lua:1: no"},
    };
    for (const auto& [words, error] : cases) {
        // The words are escaped here too, so that the trace of a failing case stays on one line.
        SCOPED_TRACE(EscapeControls(fmt::format("{}", fmt::join(words, " "))));
        const auto [code, output] = Run(words);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(output, HasSubstr(error));
        // The one break allowed is the end of the message; a name let through as it is would make
        // two.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace calverin::content
