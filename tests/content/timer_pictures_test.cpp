// The game's own chapters: the picture beside a timed task's text is of somebody whom that text speaks of.
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "harness/test_files.h"

namespace calverin::content {
namespace {

/// The keys and texts of a file of texts, a `key=text` a line.
std::map<std::string, std::string> TextsOf(const Path& file) {
    std::map<std::string, std::string> texts;
    const std::string whole = ReadFile(file);
    static const std::regex kLine(R"(^([A-Za-z0-9_]+)=(.*)$)", std::regex::multiline);
    for (std::sregex_iterator it(whole.begin(), whole.end(), kLine), end; it != end; ++it) {
        texts[(*it)[1]] = (*it)[2];
    }
    return texts;
}

TEST(TimerPictures, ShowSomebodyWhomTheTaskTextNames) {
    const Path content = SourcePath("content");
    // The cast by the name that a picture takes, as the English texts call them.
    std::map<std::string, std::string> cast;
    for (const auto& [key, text] : TextsOf(content / "texts/cast.en.txt")) {
        if (key.starts_with("name_") && !text.starts_with('%')) {
            cast[key.substr(5)] = text;
        }
    }
    ASSERT_TRUE(cast.contains("calverin") && cast.contains("tock"));

    int checked = 0;
    static const std::regex kTimers(R"re(timers = \{([^}]*)\})re");
    static const std::regex kTimer(R"re(\[(\d+)\] = "([a-z]+)")re");
    for (const std::string& file : FilesBelow(content / "chapters")) {
        if (!file.ends_with("/pictures.lua")) {
            continue;
        }
        const std::string chapter = file.substr(0, file.find('/'));
        SCOPED_TRACE(chapter);
        const std::string pictures = ReadFile(content / "chapters" / file);
        const std::string script = ReadFile(content / "scripts" / chapter / "script.lua");
        const std::map<std::string, std::string> texts = TextsOf(content / "texts" / chapter / "story.en.txt");
        std::smatch timers;
        if (!std::regex_search(pictures, timers, kTimers)) {
            continue;
        }
        const std::string list = timers[1];
        for (std::sregex_iterator it(list.begin(), list.end(), kTimer), end; it != end; ++it) {
            const std::string mission = (*it)[1];
            const std::string pictured = (*it)[2];
            std::smatch action;
            const std::regex kAction("Mission\\(" + mission + R"re(,[^\n]*ActionWithTimer\(\d+, "([^"]+)"\))re");
            ASSERT_TRUE(std::regex_search(script, action, kAction)) << "mission " << mission << " has no timed action";
            ASSERT_TRUE(texts.contains(action[1])) << action[1];
            const std::string& text = texts.at(action[1]);
            std::vector<std::string> named;
            for (const auto& [who, name] : cast) {
                if (text.find(name) != std::string::npos) {
                    named.push_back(who);
                }
            }
            // A text of everybody, or of nobody in particular, goes with any picture.
            if (!named.empty()) {
                EXPECT_THAT(named, testing::Contains(pictured)) << "mission " << mission << ": " << text;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace calverin::content
