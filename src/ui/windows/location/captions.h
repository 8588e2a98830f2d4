// The story's two announcements over the location: the chapter's title, and the place and time of a scene.
#pragma once

#include "ui/framework/views/hud_views.h"

namespace calverin {

class UIRichText;

/// Fields: chapterNumDisplay, chapterTitleDisplay.
class UIChapterTitle final : public UIGroupComponent, public IUIChapterTitle {
public:
    static void DescribeFields(FieldList& fields);

    Ref<IChapter> source() const override { return _source; }
    void setSource(Ref<IChapter> source) override;
    bool isNewPrologue() const override { return _isNewPrologue; }
    void setIsNewPrologue(bool value) override;

private:
    void DoManagedDispose() override;
    void Redraw();
    std::string NumberOf(const IChapter& chapter) const;

    Ref<UIRichText> _chapterNumDisplay;
    Ref<UIRichText> _chapterTitleDisplay;
    Ref<IChapter> _source;
    bool _isNewPrologue = false;
};

/// Fields: locationDisplay, timeDisplay.
class UILocationTimeLabel final : public UIGroupComponent, public IUILocationTimeLabel {
public:
    static void DescribeFields(FieldList& fields);

    Ref<ILocationInfo> source() const override { return _source; }
    void setSource(Ref<ILocationInfo> source) override;

private:
    void DoManagedDispose() override;

    Ref<UIRichText> _locationDisplay;
    Ref<UIRichText> _timeDisplay;
    Ref<ILocationInfo> _source;
};

}  // namespace calverin
