// One mission in the notebook, with the button that starts, speeds up or completes its current action.
#pragma once

#include "story/investigation/mission.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/windows/notebook/notebook_states.h"

namespace calverin {

class DataGroup;
class UIButtonWithCost;
class UICountDownTimer;
class UIImage;
class UIRichText;
class UITransformComponent;

/// The mark of one action. Fields: completeImage.
class MissionActionProgressRenderer final : public DataRenderer<IMissionAction> {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void DoManagedDispose() override;

    Ref<UIImage> _completeImage;
};

/// A mark for each action of a mission, and their count as "1/3". Fields: label, dataGroup.
class UIMissionProgressBar final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    void Setup(const IMission& mission);

private:
    void DoManagedDispose() override;

    Ref<UIRichText> _label;
    Ref<DataGroup> _dataGroup;
};

/// Follows its mission and that one's current action, so a timer that runs out changes the button.
/// Fields: label, missionImage, progressBar, actionButton, buttonTransformComponent, stateBehaviour, timer,
/// starDisplay.
class MissionNotebookDataRenderer final : public DataRenderer<IMission, IMissionActionContext> {
public:
    static void DescribeFields(FieldList& fields);

    /// Where the paid star lands.
    const Ref<UIImage>& starDisplay() const { return _starDisplay; }
    /// Made opaque again by the next redraw.
    Ref<IAlphaObject> actionButtonAlphaObject() const;

private:
    void OnStart() override;
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void DoManagedDispose() override;

    void ListenTo(Ref<IMissionAction> action);
    void OnActionChanged(IBindableModel& action, const PropertyChangedEventArgs& change);
    void UpdateView();
    void UpdateTimer(MissionNotebookRendererState state, const IMissionAction& action);
    void UpdateButton(MissionNotebookRendererState state, const IMissionAction& action);
    void OnActionButtonClicked();

    Ref<UIRichText> _label;
    Ref<UIImage> _missionImage;
    Ref<UIMissionProgressBar> _progressBar;
    Ref<UIButtonWithCost> _actionButton;
    Ref<UITransformComponent> _buttonTransformComponent;
    Ref<MissionNotebookRendererStateBehaviour> _stateBehaviour;
    Ref<UICountDownTimer> _timer;
    Ref<UIImage> _starDisplay;
    Ref<IMissionAction> _listenedAction;
};

}  // namespace calverin
