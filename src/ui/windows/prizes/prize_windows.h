// The present that ends an investigation, with its task, and the plain window of prizes.
#pragma once

#include <string>

#include "ui/animation/animated_views.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_prizes_task.h"

namespace calverin {

class DataGroup;
class UIRichText;
class UIWindowHeader;

/// Fields: dataGroupView, glowAnimation, presentAnimation, titleTransform, prizesTransform, closeLabelTransform,
/// glowColor, rewardLayoutGroup.
class UIInvestigationRewardWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::InvestigationReward; }
    // Collects the current references anew on each call, so the window keeps no bundle of its own
    // that could go stale.
    InvestigationRewardWindowParts animatedParts() const;

    void Setup(const std::vector<Ref<IPrize>>& prizeList);

private:
    Ref<DataGroup> _dataGroupView;
    Ref<IUIAnimated> _glowAnimation;
    Ref<IUIAnimated> _presentAnimation;
    Ref<UITransformComponent> _titleTransform;
    Ref<UITransformComponent> _prizesTransform;
    Ref<UITransformComponent> _closeLabelTransform;
    Ref<UISkeletalAnimatedColor> _glowColor;
    Ref<IUILayoutGroup> _rewardLayoutGroup;
};

// The base supplies the window and the prize list; this class decides how the list reaches the
// window and which animations frame it. Both animations work on parts of that same window, taken
// through `animatedParts`.
class ShowInvestigationPrizeWindowTask final : public ShowPrizesTask<UIInvestigationRewardWindow> {
public:
    using ShowPrizesTask::ShowPrizesTask;

private:
    void DoSetupWindow() override { window().Setup(prizeList()); }
    Ref<ITask> CreateOpenAnimation() override;
    Ref<ITask> CreateCloseAnimation() override;
};

/// Fields: headerDisplay, textDisplay, continueButton, prizeDataGroup.
class UIPrizeWindow final : public UIWindow {
public:
    // A threshold for a warning and not a cap: three prizes pass silently, a fourth is logged but
    // still shown.
    static constexpr int MAX_RECOMMENDED_PRIZE_COUNT = 3;

    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Prize; }

    /// Only the text may be empty.
    void Setup(const std::vector<Ref<IPrize>>& prizeList, std::string title, std::string text);

private:
    // Connects the continue button to `Close`, so whoever shows this window need not listen to the
    // button.
    void OnInitialize() override;

    Ref<UIWindowHeader> _headerDisplay;
    Ref<UIRichText> _textDisplay;
    Ref<UIButton> _continueButton;
    Ref<DataGroup> _prizeDataGroup;
};

}  // namespace calverin
