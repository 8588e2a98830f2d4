/*
 * Fills a newspaper page and splits its article into an indented block and the rest. Setup
 * measures the article through a helper label, which lays out one trial text after another and
 * tells its line count. GetIndentedLength finds the cut from those counts, and the text is then
 * put together with indent tags around its first part. The pictures are let go when the window
 * closes.
 */
#include "ui/windows/story/ui_newspaper_window.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "story/chapter/newspaper.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

std::size_t GetIndentedLength(std::string_view article, int lineCount,
                              const Delegate<int(std::string_view text)>& countLines) {
    // With a lineCount of 4, an article of 5 lines is returned whole, while one of 6 lines goes on
    // to the search.
    if (countLines(article) <= lineCount + 1) {
        return article.size();
    }
    std::size_t length = 0;
    // Tries ever longer beginnings that end before a space or line break, and stops at the first
    // that needs too many lines. In "aa bb cc dd" the trial lengths are 2, 5 and 8; if 8 no longer
    // fits, the result is 5. If not even the first word fits, it stays 0. Each trial costs a call
    // of countLines.
    for (std::size_t wordEnd = article.find_first_of(" \n");
         wordEnd != std::string_view::npos && countLines(article.substr(0, wordEnd)) <= lineCount;
         wordEnd = article.find_first_of(" \n", wordEnd + 1)) {
        length = wordEnd;
    }
    return length;
}

void UINewspaperWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("titleDisplay", &UINewspaperWindow::_titleDisplay).Required();
    fields.Add("textDisplay", &UINewspaperWindow::_textDisplay).Required();
    fields.Add("textIndentHelper", &UINewspaperWindow::_textIndentHelper).Required();
    fields.Add("authorDisplay", &UINewspaperWindow::_authorDisplay).Required();
    fields.Add("logoDisplay", &UINewspaperWindow::_logoDisplay).Required();
    fields.Add("imageDisplay", &UINewspaperWindow::_imageDisplay).Required();
    fields.Add("indent", &UINewspaperWindow::_indent);
    fields.Add("indentedLineCount", &UINewspaperWindow::_indentedLineCount);
}

void UINewspaperWindow::Setup(const Ref<INewspaper>& newspaper) {
    // A missing newspaper is caught here, before any label changes. The article is a view, so its
    // text has to stay alive until the parts are joined below.
    const std::string_view article = Require(newspaper, "newspaper")->localizedArticle();
    const std::size_t cut =
        GetIndentedLength(article, _indentedLineCount, Bind<&UINewspaperWindow::CountIndentedLines>(this));
    _titleDisplay->setText(newspaper->localizedTitle());
    // The space or line break at the cut stays with the second part, so no character is lost. A
    // cut of 0 leaves the indent tags empty.
    _textDisplay->setText(Concat("<indent=", _indent, ">", article.substr(0, cut), "</indent>", article.substr(cut)));
    _authorDisplay->setText(newspaper->localizedAuthorName());
    _logoDisplay->setResource(newspaper->logoImageRes());
    _imageDisplay->setResource(newspaper->articleImageRes());
}

int UINewspaperWindow::CountIndentedLines(std::string_view text) {
    // Overwrites the helper's text, which afterwards still holds the last trial.
    _textIndentHelper->setText(std::string(text));
    return _textIndentHelper->lineCount();
}

// Testing the logo is enough for both pictures, because both are required and are disposed of
// together.
void UINewspaperWindow::DoClearOnClosed() {
    // Also runs at disposal, when the parts may be gone.
    if (_logoDisplay) {
        _logoDisplay->setResource(nullptr);
        _imageDisplay->setResource(nullptr);
    }
}

void UINewspaperWindow::DoManagedDispose() {
    DisposeFields(_titleDisplay, _textDisplay, _textIndentHelper, _authorDisplay, _logoDisplay, _imageDisplay);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin
