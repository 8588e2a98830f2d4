// Two windows that show no data and only play animations of their own, and their tasks.
#pragma once

#include "story/investigation/investigation_error_code.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IAnimatedBehaviour;

/// Fields: animatedView, which may be absent.
class UIAnimatedWindow : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<IAnimatedBehaviour>& animatedView() const { return _animatedView; }

private:
    void DoManagedDispose() override;

    Ref<IAnimatedBehaviour> _animatedView;
};

/// Tells what stars are for. Its animated view plays "Appear" and "Disappear".
class UIStarsPopupWindow final : public UIAnimatedWindow {
public:
    CalverinWindow window() const override { return CalverinWindow::StarsPopup; }
};

class ShowStarsPopupWindowTask final : public ShowWindowTask<UIStarsPopupWindow, UIErrorCode, LogSection::UI> {
public:
    using ShowWindowTask::ShowWindowTask;

private:
    Ref<ITask> CreateOpenAnimation() override;
    Ref<ITask> CreateCloseAnimation() override;
};

namespace TwoWeeksBeforeAnimationId {
inline constexpr const char* kShow = "Show";
inline constexpr const char* kShowImmediately = "ShowImmediately";
inline constexpr const char* kHide = "Hide";
}  // namespace TwoWeeksBeforeAnimationId

/// The card that takes the story back in time.
class UITwoWeeksBeforeWindow final : public UIAnimatedWindow {
public:
    CalverinWindow window() const override { return CalverinWindow::TwoWeeksBefore; }
};

/// Closes the card as soon as it has appeared.
class ShowTwoWeeksBeforeTask final
    : public ShowWindowTask<UITwoWeeksBeforeWindow, InvestigationErrorCode, LogSection::Investigation> {
public:
    using ShowWindowTask::ShowWindowTask;

    /// `introShowed` is the player's flag: while the intro is still to come, the card goes without an animation.
    void Setup(Ref<UITwoWeeksBeforeWindow> window, bool showImmediately, bool introShowed);

private:
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Hide; }
    Ref<ITask> CreateOpenAnimation() override;
    void OnWindowShown() override { Close(); }
    Ref<ITask> CreateCloseAnimation() override;

    bool _showImmediately = false;
    bool _introShowed = false;
};

}  // namespace calverin
