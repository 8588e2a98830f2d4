// The front page that tells of a chapter. The first lines of its article are indented, to leave room for the picture.
#pragma once

#include <string>
#include <string_view>

#include "story/chapter/newspaper_window.h"

namespace calverin {

class UIImage;
class UIRichText;

/// The length in bytes of the article's indented block: the most whole words that fit into `lineCount` lines, which may
/// be none. An article that is only one line longer is indented whole.
std::size_t GetIndentedLength(std::string_view article, int lineCount,
                              const Delegate<int(std::string_view text)>& countLines);

/// Fields: titleDisplay, textDisplay, textIndentHelper (a hidden label as wide as the indented lines), authorDisplay,
/// logoDisplay, imageDisplay, indent, indentedLineCount.
class UINewspaperWindow final : public IUINewspaperWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Newspaper; }
    void Setup(const Ref<INewspaper>& newspaper) override;

private:
    void DoClearOnClosed() override;
    void DoManagedDispose() override;

    int CountIndentedLines(std::string_view text);

    Ref<UIRichText> _titleDisplay;
    Ref<UIRichText> _textDisplay;
    Ref<UIRichText> _textIndentHelper;
    Ref<UIRichText> _authorDisplay;
    Ref<UIImage> _logoDisplay;
    Ref<UIImage> _imageDisplay;
    int _indent = 0;
    int _indentedLineCount = 0;
};

}  // namespace calverin
