// One prize in a list: its icon and how much of it there is.
#pragma once

#include <string>

#include "economy/prizes/prize.h"
#include "ui/framework/lists/data_renderer.h"

namespace calverin {

class UIImage;
class UIRichText;

/// The count, which for unlimited lives is in minutes and says so.
std::string FormatPrizeAmount(const IPrize& prize);

/// Fields: countDisplay, iconDisplay.
class PrizeRenderer : public DataRenderer<IPrize> {
public:
    static void DescribeFields(FieldList& fields);

private:
    virtual std::string FormatCount(const IPrize& prize) const { return std::to_string(prize.count()); }
    void OnDataChanged(const PropertyChangedEventArgs& change) override;

    Ref<UIRichText> _countDisplay;
    Ref<UIImage> _iconDisplay;
};

class EnigmaRewardRenderer final : public PrizeRenderer {
private:
    std::string FormatCount(const IPrize& prize) const override { return FormatPrizeAmount(prize); }
};

}  // namespace calverin
