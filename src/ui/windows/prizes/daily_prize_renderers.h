// A day's prize in the daily bonus's window: by itself, and in its slot of the series.
#pragma once

#include "economy/prizes/prize.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"

namespace platform {
class Tween;
}

namespace calverin {

class UIImage;
class UIRichText;

NAMED_ENUM(DailyRendererBonusState, None = 0, WithCountLabel = 1, WithCounter = 2, WithoutCounter = 4);

class DailyRendererBonusStateBehaviour final : public StateBehaviour<DailyRendererBonusState> {};

/// Fields: stateBehaviour, countLabelDisplay, counterLabelDisplay, iconWithCountLabelDisplay, iconWithCounterDisplay.
class DailyPrizeRenderer : public DataRenderer<DailyBonusItem> {
public:
    static void DescribeFields(FieldList& fields);

protected:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;

private:
    Ref<DailyRendererBonusStateBehaviour> _stateBehaviour;
    Ref<UIRichText> _countLabelDisplay;
    Ref<UIRichText> _counterLabelDisplay;
    Ref<UIImage> _iconWithCountLabelDisplay;
    Ref<UIImage> _iconWithCounterDisplay;
};

/// Fields: titleLabelDisplay, check, nextDayBg, nextDayTitleBg, receivedBg, receivedTitleBg, rays.
class DailyPrizeSlotRenderer final : public DailyPrizeRenderer {
public:
    static void DescribeFields(FieldList& fields);

    /// Lights today's slot up, and then announces tomorrow's.
    void PlayAppearAnimation();

private:
    static constexpr float ANIMATION_APPEAR_TIME_SECONDS = 0.5f;

    void OnDataChanged(const PropertyChangedEventArgs& change) override;

    Ref<UIRichText> _titleLabelDisplay;
    Ref<UIImage> _check;
    Ref<UIImage> _nextDayBg;
    Ref<UIImage> _nextDayTitleBg;
    Ref<UIImage> _receivedBg;
    Ref<UIImage> _receivedTitleBg;
    Ref<UIImage> _rays;
    Ref<Tween> _appearance;
};

}  // namespace calverin
