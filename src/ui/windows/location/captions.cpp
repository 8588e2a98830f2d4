/*
 * Writes two captions into text labels: a chapter's number and title, and a location and its time.
 * Setting a source redraws the labels at once and setting null blanks them, so no old text stays
 * between uses. The chapter caption also redraws when its prologue flag flips, so source and flag
 * can be set in either order.
 */
#include "ui/windows/location/captions.h"

#include "app/engine/reference_fields.h"
#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "story/chapter/chapter.h"
#include "story/chapter/location.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

void UIChapterTitle::DescribeFields(FieldList& fields) {
    fields.Add("chapterNumDisplay", &UIChapterTitle::_chapterNumDisplay).Required();
    fields.Add("chapterTitleDisplay", &UIChapterTitle::_chapterTitleDisplay).Required();
}

void UIChapterTitle::setSource(Ref<IChapter> source) {
    _source = std::move(source);
    Redraw();
}

void UIChapterTitle::setIsNewPrologue(bool value) {
    if (std::exchange(_isNewPrologue, value) != value) {
        Redraw();
    }
}

void UIChapterTitle::Redraw() {
    _chapterNumDisplay->setText(_source ? NumberOf(*_source) : std::string());
    _chapterTitleDisplay->setText(_source ? _source->localizedTitle() : std::string());
}

std::string UIChapterTitle::NumberOf(const IChapter& chapter) const {
    // Season 2, chapter 3 is formatted from 2 and 3. With number 0, a new prologue gets its fixed
    // text, and otherwise the season alone is named.
    if (chapter.num() != 0) {
        return Lang::numChapterTitle.Format(chapter.season(), chapter.num());
    }
    return _isNewPrologue ? Lang::numPrologue.ToString() : Lang::numSeasonTitle.Format(chapter.season());
}

void UIChapterTitle::DoManagedDispose() {
    // Dropped directly, as setSource would also write to labels that are about to be disposed.
    _source = nullptr;
    DisposeFields(_chapterNumDisplay, _chapterTitleDisplay);
}

void UILocationTimeLabel::DescribeFields(FieldList& fields) {
    fields.Add("locationDisplay", &UILocationTimeLabel::_locationDisplay).Required();
    fields.Add("timeDisplay", &UILocationTimeLabel::_timeDisplay).Required();
}

void UILocationTimeLabel::setSource(Ref<ILocationInfo> source) {
    _source = std::move(source);
    _locationDisplay->setText(_source ? _source->locationCaption() : std::string());
    _timeDisplay->setText(_source ? _source->localizedTime() : std::string());
}

void UILocationTimeLabel::DoManagedDispose() {
    _source = nullptr;
    DisposeFields(_locationDisplay, _timeDisplay);
}

}  // namespace calverin
