/*
 * Checks how a newspaper article splits into a block indented beside the picture and a rest that
 * runs on at full width. The first test calls the splitting function directly with a made-up line
 * counter, so its lengths can be worked out by hand. The others set up the real window without
 * showing it and read the marked-up text of its label, where the block stands between the indent
 * tags.
 */
#include "ui/windows/story/ui_newspaper_window.h"

#include "game_harness/window_fixture.h"
#include "platform/scene/scene_object.h"
#include "story/chapter/newspaper.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

/// Lays text out as if ten characters filled a line, breaking anywhere.
class TenColumns final : public Object {
public:
    // Rounds up: 10 characters make (10 + 9) / 10 = 1 line, 11 make 2, and an empty text makes
    // none.
    int CountLines(std::string_view text) { return static_cast<int>((text.size() + 9) / 10); }
};

TEST(Newspaper, TheIndentedBlockEndsAfterTheLastWholeWordThatFits) {
    const struct {
        const char* article;
        std::size_t expected;
    } cases[] = {
        {"Fog again.", 10},                                         // one line: all of it
        {"The lamps went out at nine sharp.", 33},                  // four lines, one more than the block: all of it
        {"Fog at nine. Lamps out at ten. A cat at the door.", 30},  // up to "ten." are 30 characters, with "A" 32
        {"Fog at nine. Lamps out at ten.\nA cat sat at the door.", 30},  // a line break parts words too
        {"Extraordinarily-long-headline-word then the rest of it.", 0},  // the first word alone needs four lines
    };
    // The callback is bound to the bare pointer, so this reference must outlive the loop.
    const Ref<TenColumns> layout = Make<TenColumns>();
    for (const auto& [article, expected] : cases) {
        EXPECT_EQ(GetIndentedLength(article, 3, Bind<&TenColumns::CountLines>(layout.get())), expected) << article;
    }
}

class NewspaperPage : public WindowFixture {
protected:
    std::string ArticleShown(const std::string& article) {
        const auto window = MakeWindow<UINewspaperWindow>("Prefabs/UI/Windows/Newspaper/NewspaperWindow");
        window->Setup(Make<Newspaper>("EveningLantern", "Fog Over the River", article, "A. Magpie"));
        return window->object().FindDescendant("Article", Inactive::Include)->GetComponent<UIRichText>()->text();
    }
};

TEST_F(NewspaperPage, ALongArticleRunsOnAtFullWidthAfterTheIndentedLines) {
    std::string article;
    for (int i = 0; i < 24; ++i) {
        article += "The lamps went out along the river at nine. ";
    }
    // Drops the space after the last sentence, so that the article ends in a word.
    article.pop_back();
    const std::string shown = ArticleShown(article);

    const std::size_t open = shown.find('>') + 1;
    const std::size_t close = shown.find("</indent>");
    ASSERT_TRUE(shown.starts_with("<indent=")) << shown;
    ASSERT_NE(close, std::string::npos) << shown;
    EXPECT_GT(close, open) << "some words fit beside the picture";
    EXPECT_LT(close - open, article.size()) << "and not all of them";
    EXPECT_EQ(shown[close - 1], '.') << "the block ends after a whole word";
    // The closing tag is 9 characters long. Joining what lies before and after it must give back
    // the article, with no character lost or doubled at the split.
    EXPECT_EQ(shown.substr(open, close - open) + shown.substr(close + 9), article);
}

TEST_F(NewspaperPage, AFirstWordTooLongForTheIndentedLinesLeavesTheBlockEmpty) {
    const std::string word(400, 'M');
    const std::string shown = ArticleShown(word + " was all that the typesetter had left.");
    // The bracket that ends the opening tag stands right before the closing tag, so nothing is
    // between them.
    EXPECT_NE(shown.find("></indent>" + word + " was all"), std::string::npos) << shown;
}

}  // namespace
}  // namespace calverin
