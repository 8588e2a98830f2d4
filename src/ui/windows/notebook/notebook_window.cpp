/*
 * Fills the notebook window from a chapter and its investigation, and empties the list and the tab
 * icon on closing. The context reaches the entries through the data group, apart from the
 * missions, so it can be set or cleared without refilling the list. The star and its counter are
 * merely held here: the task that shows the window moves them and switches them on and off.
 */
#include "ui/windows/notebook/notebook_window.h"

#include "app/engine/reference_fields.h"
#include "localization/lang.h"
#include "presentation/skeletal/followers/follower_regulator.h"
#include "story/chapter/chapter.h"
#include "story/investigation/investigation.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/lists/data_group.h"
#include "ui/windows/notebook/notebook_states.h"

namespace calverin {

void AnimatedMissionNotebookCounter::DescribeFields(FieldList& fields) {
    fields.Add("text", &AnimatedMissionNotebookCounter::_text).Required();
    fields.Add("regulator", &AnimatedMissionNotebookCounter::_regulator).Required();
}

// The object is switched on before its regulator, and Deactivate goes the other way round, so the
// regulator starts and stops on an active object. A count of 1 reads "-1".
void AnimatedMissionNotebookCounter::Activate(int count) {
    SetActive(true);
    _text->setText(Concat("-", count));
    _regulator->Activate();
}

void AnimatedMissionNotebookCounter::Deactivate() {
    _regulator->Deactivate();
    SetActive(false);
}

void AnimatedMissionNotebookCounter::DoManagedDispose() {
    DisposeFields(_text, _regulator);
}

void UINotebookWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("titleDisplay", &UINotebookWindow::_titleDisplay).Required();
    fields.Add("chapterTitleDisplay", &UINotebookWindow::_chapterTitleDisplay).Required();
    fields.Add("chapterTitleBarDisplay", &UINotebookWindow::_chapterTitleBarDisplay).Required();
    fields.Add("progressDisplay", &UINotebookWindow::_progressDisplay).Required();
    fields.Add("progressIconStateBehaviour", &UINotebookWindow::_progressIconStateBehaviour).Required();
    fields.Add("tabIconDisplay", &UINotebookWindow::_tabIconDisplay).Required();
    fields.Add("missionTabDataGroup", &UINotebookWindow::_missionTabDataGroup).Required();
    fields.Add("starAnimation", &UINotebookWindow::_starAnimation).Required();
    fields.Add("counter", &UINotebookWindow::_counter).Required();
}

void UINotebookWindow::setContext(Ref<IMissionActionContext> context) {
    _missionTabDataGroup->SetContext(std::move(context));
}

void UINotebookWindow::Setup(const IChapter& chapter, const IInvestigation& investigation) {
    _titleDisplay->setText(chapter.localizedTitle());
    // Chapter 0 has no title bar, though the text is set all the same.
    _chapterTitleBarDisplay->SetActive(chapter.num() != 0);
    _chapterTitleDisplay->setText(Lang::numChapterTitle.Format(chapter.season(), chapter.num()));
    // The cast comes before the division, so 45 percent gives 0.45 and not a whole-number 0.
    _progressDisplay->setProgress(static_cast<float>(investigation.progressPct()) / 100);
    // Nothing short of 100 counts as completed: 99 keeps the other icon.
    _progressIconStateBehaviour->SetCompleted(investigation.progressPct() == 100);
    _tabIconDisplay->setResource(chapter.coverRes());
    _missionTabDataGroup->SetDataProvider(investigation.GetAvailableMissions());
}

void UINotebookWindow::DoClearOnClosed() {
    // Also runs at disposal, when the parts may be gone.
    if (_missionTabDataGroup) {
        // The show task looks at this list's count when it ends, to tell whether the window is
        // still filled for another task.
        _missionTabDataGroup->SetDataProvider(nullptr);
        _tabIconDisplay->SetSprite(nullptr);
    }
}

void UINotebookWindow::DoManagedDispose() {
    DisposeFields(_titleDisplay, _chapterTitleDisplay, _chapterTitleBarDisplay, _progressDisplay,
                  _progressIconStateBehaviour, _tabIconDisplay, _missionTabDataGroup, _starAnimation, _counter);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin
