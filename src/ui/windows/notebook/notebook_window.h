// The notebook: the chapter, how far its case has come, and the missions that can be done now.
#pragma once

#include "ui/framework/views/ui_window.h"

namespace calverin {

class DataGroup;
class IChapter;
class IInvestigation;
class IMissionActionContext;
class IProgress;
class ISkeletalBoneFollowerRegulator;
class IUIAnimated;
class NotebookProgressIconStateBehaviour;
class UIImage;
class UIRichText;

/// The "-1" that rides on the star while that is spent. Fields: text, regulator.
class AnimatedMissionNotebookCounter final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    void Activate(int count);
    void Deactivate();

private:
    void DoManagedDispose() override;

    Ref<UIRichText> _text;
    Ref<ISkeletalBoneFollowerRegulator> _regulator;
};

/// Fields: titleDisplay, chapterTitleDisplay, chapterTitleBarDisplay, progressDisplay,
/// progressIconStateBehaviour, tabIconDisplay, missionTabDataGroup, starAnimation, counter.
class UINotebookWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Notebook; }

    const Ref<DataGroup>& missionTabDataGroup() const { return _missionTabDataGroup; }
    /// Plays the animations of `SpendStarAnimationId`.
    const Ref<IUIAnimated>& starAnimation() const { return _starAnimation; }
    const Ref<AnimatedMissionNotebookCounter>& animatedCounter() const { return _counter; }

    /// Hears the buttons of all entries; may be empty.
    void setContext(Ref<IMissionActionContext> context);
    /// The chapter's cover and the missions' icons are loaded by then.
    void Setup(const IChapter& chapter, const IInvestigation& investigation);

private:
    void DoClearOnClosed() override;
    void DoManagedDispose() override;

    Ref<UIRichText> _titleDisplay;
    Ref<UIRichText> _chapterTitleDisplay;
    Ref<UIImage> _chapterTitleBarDisplay;
    Ref<IProgress> _progressDisplay;
    Ref<NotebookProgressIconStateBehaviour> _progressIconStateBehaviour;
    Ref<UIImage> _tabIconDisplay;
    Ref<DataGroup> _missionTabDataGroup;
    Ref<IUIAnimated> _starAnimation;
    Ref<AnimatedMissionNotebookCounter> _counter;
};

}  // namespace calverin
