/*
 * Fills a list item with a prize's icon and amount, and blanks both when the item holds no prize.
 */
#include "ui/windows/prizes/prize_renderer.h"

#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

std::string FormatPrizeAmount(const IPrize& prize) {
    return prize.type() == PrizeType::UnlimitedLives ? Lang::timerMinutesLong.Format(prize.count())
                                                     : std::to_string(prize.count());
}

void PrizeRenderer::DescribeFields(FieldList& fields) {
    fields.Add("countDisplay", &PrizeRenderer::_countDisplay);
    fields.Add("iconDisplay", &PrizeRenderer::_iconDisplay);
}

void PrizeRenderer::OnDataChanged(const PropertyChangedEventArgs&) {
    const Ref<IPrize> prize = data();
    _iconDisplay->setResource(prize ? prize->iconRes() : nullptr);
    // `FormatCount` is virtual: the base class gives the bare number, while `EnigmaRewardRenderer`
    // goes through `FormatPrizeAmount` and so adds minutes to unlimited lives.
    _countDisplay->setText(prize ? FormatCount(*prize) : "");
}

}  // namespace calverin
