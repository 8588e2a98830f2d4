#include "ui/windows/story/ui_newspaper_window.h"

namespace calverin {
namespace {

/// Lays text out as if ten characters filled a line, breaking anywhere.
class TenColumns final : public Object {
public:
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
    const Ref<TenColumns> layout = Make<TenColumns>();
    for (const auto& [article, expected] : cases) {
        EXPECT_EQ(GetIndentedLength(article, 3, Bind<&TenColumns::CountLines>(layout.get())), expected) << article;
    }
}

}  // namespace
}  // namespace calverin
