/*
 * Draws a day's prize, either alone as the large one or as a slot in the series. The base class
 * picks a look from the prize and fills the icon and label that go with it; the slot adds its
 * title, check mark and backgrounds. A redraw puts the slot back to how it looks before its
 * animation, and PlayAppearAnimation then fades in what marks today or the next day. So the data
 * must be set before that call, and setting it again ends a running fade.
 */
#include "ui/windows/prizes/daily_prize_renderers.h"

#include "localization/lang.h"
#include "presentation/animation/tween/common_tweens.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/windows/prizes/prize_renderer.h"

namespace calverin {
namespace {

// What is not a booster gets the count label, even for a count of 1. A booster gets a counter from
// 2 upwards, except Moves: 3 of another kind give WithCounter, 3 Moves give WithoutCounter.
DailyRendererBonusState DailyLookOf(const IPrize& prize) {
    if (prize.type() != PrizeType::Booster) {
        return DailyRendererBonusState::WithCountLabel;
    }
    const bool isCounted = prize.count() > 1 && prize.itemId() != ToNumber(BoosterType::Moves);
    return isCounted ? DailyRendererBonusState::WithCounter : DailyRendererBonusState::WithoutCounter;
}

}  // namespace

void DailyPrizeRenderer::DescribeFields(FieldList& fields) {
    fields.Add("stateBehaviour", &DailyPrizeRenderer::_stateBehaviour);
    fields.Add("countLabelDisplay", &DailyPrizeRenderer::_countLabelDisplay);
    fields.Add("counterLabelDisplay", &DailyPrizeRenderer::_counterLabelDisplay);
    fields.Add("iconWithCountLabelDisplay", &DailyPrizeRenderer::_iconWithCountLabelDisplay);
    fields.Add("iconWithCounterDisplay", &DailyPrizeRenderer::_iconWithCounterDisplay);
}

void DailyPrizeRenderer::OnDataChanged(const PropertyChangedEventArgs&) {
    if (!data()) {
        return;
    }
    const IPrize& prize = *data()->prize();
    const DailyRendererBonusState look = DailyLookOf(prize);
    // WithoutCounter uses the same icon and label as WithCounter. The label is filled for both,
    // and the state set below makes the difference.
    const bool hasLabel = look == DailyRendererBonusState::WithCountLabel;
    _stateBehaviour->SetState(look);
    (hasLabel ? _iconWithCountLabelDisplay : _iconWithCounterDisplay)->setResource(prize.iconRes());
    (hasLabel ? _countLabelDisplay : _counterLabelDisplay)->setText(FormatPrizeAmount(prize));
}

void DailyPrizeSlotRenderer::DescribeFields(FieldList& fields) {
    DailyPrizeRenderer::DescribeFields(fields);
    fields.Add("titleLabelDisplay", &DailyPrizeSlotRenderer::_titleLabelDisplay);
    fields.Add("check", &DailyPrizeSlotRenderer::_check);
    fields.Add("nextDayBg", &DailyPrizeSlotRenderer::_nextDayBg);
    fields.Add("nextDayTitleBg", &DailyPrizeSlotRenderer::_nextDayTitleBg);
    fields.Add("receivedBg", &DailyPrizeSlotRenderer::_receivedBg);
    fields.Add("receivedTitleBg", &DailyPrizeSlotRenderer::_receivedTitleBg);
    fields.Add("rays", &DailyPrizeSlotRenderer::_rays);
}

void DailyPrizeSlotRenderer::PlayAppearAnimation() {
    const auto fadeIn = [this](float delay, const std::vector<Ref<UIImage>>& images) {
        const Ref<Sequence> sequence = Make<Sequence>();
        for (const Ref<UIImage>& image : images) {
            // Inserted at the same delay, so the images fade in together and not one after
            // another.
            sequence->Insert(delay, DoAlpha(image, 0, 1, ANIMATION_APPEAR_TIME_SECONDS));
        }
        // Kept so that a redraw can stop the fade midway.
        _appearance = sequence;
        _appearance->Play();
    };
    if (data()->isCurrentDay()) {
        fadeIn(ANIMATION_APPEAR_TIME_SECONDS, {_receivedBg, _receivedTitleBg, _rays});
    } else if (data()->isNextDay()) {
        // Twice the delay lets the next day begin as today's fade ends: with T for the appear
        // time, today runs from T to 2T and the next day from 2T to 3T. Other days have no fade.
        fadeIn(2 * ANIMATION_APPEAR_TIME_SECONDS, {_nextDayBg, _nextDayTitleBg});
    }
}

void DailyPrizeSlotRenderer::OnDataChanged(const PropertyChangedEventArgs& change) {
    DailyPrizeRenderer::OnDataChanged(change);
    // Stopped before the alphas are set below, or a running fade would write over them. It also
    // comes before the test for an item, so a slot that loses its data stops fading too.
    if (const Ref<Tween> appearance = std::exchange(_appearance, nullptr)) {
        appearance->Kill();
    }
    const Ref<DailyBonusItem> item = data();
    if (!item) {
        return;
    }
    _titleLabelDisplay->setText(Lang::dailyBonusSlotTitle.Format(item->day()));
    _check->SetActive(item->isGotPrize());
    // Today's slot begins as it was left yesterday: announced.
    for (const Ref<UIImage>& image : {_nextDayBg, _nextDayTitleBg}) {
        image->setAlpha(item->isCurrentDay() ? 1 : 0);
    }
    for (const Ref<UIImage>& image : {_receivedBg, _receivedTitleBg, _rays}) {
        // Hidden on all days, today included, until PlayAppearAnimation fades them in for today.
        image->setAlpha(0);
    }
}

}  // namespace calverin
