// The series of daily prizes, with today's rising out of its parcel, and the task that hands that one over.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_prizes_task.h"

namespace calverin {

class DailyPrizeRenderer;
class DataGroup;
class IUIAnimated;

/// Fields: dataGroup, giftAnimation (whose "GiftAppear" has the event "Ready"), lightAnimation, prizeAnimation,
/// prizeRenderer.
class UIDailyBonusWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::DailyBonus; }

    void Setup(std::vector<Ref<DailyBonusItem>> items);

private:
    void OnInitialize() override;
    void DoShownWindow() override;
    void DoClearOnClosed() override;
    void OnGiftEvent(const std::string& eventId);
    void OnLightAppeared(const Result& result);

    Ref<DataGroup> _dataGroup;
    Ref<IUIAnimated> _giftAnimation;
    Ref<IUIAnimated> _lightAnimation;
    Ref<IUIAnimated> _prizeAnimation;
    Ref<DailyPrizeRenderer> _prizeRenderer;
    std::vector<Ref<DailyBonusItem>> _dataProvider;
};

class ShowDailyBonusWindow final : public ShowPrizesTask<UIDailyBonusWindow> {
public:
    using ShowPrizesTask::ShowPrizesTask;

    /// Days count from 1.
    void Setup(Ref<UIDailyBonusWindow> window, std::vector<Ref<IPrize>> prizeList, int currentDay);

private:
    void DoSetupWindow() override;
    /// The day's prize, of the series that it shows.
    std::vector<Ref<IPrize>> givenPrizes() const override { return {prizeList().at(_currentDay - 1)}; }

    int _currentDay = 0;
};

}  // namespace calverin
