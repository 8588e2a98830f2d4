/*
 * Binds the scene fields of two prize windows and fills them from a list of prizes. The
 * investigation window only hands its list to a data group and bundles its animated parts, which
 * its task passes to the animation factory for both opening and closing. The plain prize window
 * checks its input, shows a title and an optional text, and closes itself from its own button.
 */
#include "ui/windows/prizes/prize_windows.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

void UIInvestigationRewardWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("dataGroupView", &UIInvestigationRewardWindow::_dataGroupView);
    fields.Add("glowAnimation", &UIInvestigationRewardWindow::_glowAnimation);
    fields.Add("presentAnimation", &UIInvestigationRewardWindow::_presentAnimation);
    fields.Add("titleTransform", &UIInvestigationRewardWindow::_titleTransform);
    fields.Add("prizesTransform", &UIInvestigationRewardWindow::_prizesTransform);
    fields.Add("closeLabelTransform", &UIInvestigationRewardWindow::_closeLabelTransform);
    fields.Add("glowColor", &UIInvestigationRewardWindow::_glowColor);
    fields.Add("rewardLayoutGroup", &UIInvestigationRewardWindow::_rewardLayoutGroup);
}

// Opening and closing take the same bundle, so a part added for one animation is also handed to
// the other. The initialisers have to keep the order in which the struct declares its members.
InvestigationRewardWindowParts UIInvestigationRewardWindow::animatedParts() const {
    return {
        .closeLabelAnimated = _closeLabelTransform,
        .titleAnimated = _titleTransform,
        .prizesAnimated = _prizesTransform,
        .raysColor = _glowColor,
        .rewardLayoutGroup = _rewardLayoutGroup,
        .presentAnimation = _presentAnimation,
        .glowAnimation = _glowAnimation,
    };
}

void UIInvestigationRewardWindow::Setup(const std::vector<Ref<IPrize>>& prizeList) {
    _dataGroupView->SetDataProvider(prizeList);
}

Ref<ITask> ShowInvestigationPrizeWindowTask::CreateOpenAnimation() {
    return uiAnimationFactory().CreateOpenInvestigationRewardWindowAnimation(window().animatedParts());
}

Ref<ITask> ShowInvestigationPrizeWindowTask::CreateCloseAnimation() {
    return uiAnimationFactory().CreateCloseInvestigationRewardWindowAnimation(window().animatedParts());
}

void UIPrizeWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("headerDisplay", &UIPrizeWindow::_headerDisplay);
    fields.Add("textDisplay", &UIPrizeWindow::_textDisplay);
    fields.Add("continueButton", &UIPrizeWindow::_continueButton);
    fields.Add("prizeDataGroup", &UIPrizeWindow::_prizeDataGroup);
}

void UIPrizeWindow::Setup(const std::vector<Ref<IPrize>>& prizeList, std::string title, std::string text) {
    RequireNotEmpty(prizeList, "prizeList");
    _headerDisplay->setTitle(RequireNotEmpty(std::move(title), "title"));
    // `std::ssize` is signed, so it compares cleanly with the `int` limit. Going over the limit is
    // only logged: four prizes give a warning and are all still passed to the data group.
    if (std::ssize(prizeList) > MAX_RECOMMENDED_PRIZE_COUNT) {
        ULog::Warn(Concat("UIPrizeWindow: prize count (", prizeList.size(), ") exceeds recommended maximum of ",
                          MAX_RECOMMENDED_PRIZE_COUNT, " elements."));
    }
    // Emptiness has to be read before the next line moves the string away. An empty text hides the
    // label altogether.
    _textDisplay->SetActive(!text.empty());
    _textDisplay->setText(std::move(text));
    _prizeDataGroup->SetDataProvider(prizeList);
}

void UIPrizeWindow::OnInitialize() {
    _continueButton->AddTriggerCallback(Bind(this, [this] { Close(); }));
}

}  // namespace calverin
