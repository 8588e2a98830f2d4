/*
 * Turns a series of prizes into numbered days and plays the opening of the daily bonus window. The
 * task checks the current day and builds the items; the window fills its slots with them and holds
 * the gift and the light at their start until it is shown. From then on the gift's animation sets
 * the pace: its "Ready" event brings out the prize and lets the slots appear.
 */
#include "ui/windows/prizes/daily_bonus_window.h"

#include "ui/framework/components/ui_animated.h"
#include "ui/framework/lists/data_group.h"
#include "ui/windows/prizes/daily_prize_renderers.h"

namespace calverin {
namespace {

constexpr const char* GIFT_APPEAR = "GiftAppear";
constexpr const char* GIFT_LIGHT_APPEAR = "LighttAppear";
constexpr const char* GIFT_LIGHT_IDLE = "LighttIdle";
constexpr const char* GIFT_PRIZE_APPEAR = "PrizeAppear";

}  // namespace

void UIDailyBonusWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("dataGroup", &UIDailyBonusWindow::_dataGroup);
    fields.Add("giftAnimation", &UIDailyBonusWindow::_giftAnimation);
    fields.Add("lightAnimation", &UIDailyBonusWindow::_lightAnimation);
    fields.Add("prizeAnimation", &UIDailyBonusWindow::_prizeAnimation);
    fields.Add("prizeRenderer", &UIDailyBonusWindow::_prizeRenderer);
}

void UIDailyBonusWindow::Setup(std::vector<Ref<DailyBonusItem>> items) {
    _dataProvider = std::move(items);
    _dataGroup->SetDataProvider(_dataProvider);
    // Puts the gift and the light at the beginning of their animations, so a window that is used
    // again does not open on an earlier ending.
    _giftAnimation->SetAnimationPosition(GIFT_APPEAR, 0);
    _lightAnimation->SetAnimationPosition(GIFT_LIGHT_APPEAR, 0);
    _prizeRenderer->SetActive(false);
    for (const Ref<DailyBonusItem>& item : _dataProvider) {
        if (item->isCurrentDay()) {
            // Filled while still inactive; OnGiftEvent makes it visible.
            _prizeRenderer->SetData(item);
        }
    }
}

void UIDailyBonusWindow::OnInitialize() {
    _giftAnimation->AddEventListener(Bind<&UIDailyBonusWindow::OnGiftEvent>(this));
}

void UIDailyBonusWindow::DoShownWindow() {
    _giftAnimation->Play(GIFT_APPEAR);
    _lightAnimation->Play(GIFT_LIGHT_APPEAR, Bind<&UIDailyBonusWindow::OnLightAppeared>(this));
}

void UIDailyBonusWindow::DoClearOnClosed() {
    // Without items there is nothing to stop, so a second clearing, or one before Setup, ends
    // here.
    if (std::exchange(_dataProvider, {}).empty()) {
        return;
    }
    for (const Ref<IUIAnimated>& animation : {_giftAnimation, _lightAnimation, _prizeAnimation}) {
        animation->Stop();
    }
}

void UIDailyBonusWindow::OnGiftEvent(const std::string& eventId) {
    if (eventId != "Ready") {
        return;
    }
    _prizeRenderer->SetActive(true);
    _prizeAnimation->Play(GIFT_PRIZE_APPEAR);
    for (const Ref<DailyBonusItem>& item : _dataProvider) {
        // The items are the keys to the slots, so _dataProvider has to hold the same objects that
        // the data group was given.
        _dataGroup->GetRenderer<DailyPrizeSlotRenderer>(item)->PlayAppearAnimation();
    }
}

void UIDailyBonusWindow::OnLightAppeared(const Result& result) {
    // The idle loop follows a completed appearance; one that ended in an error does not set the
    // light going again.
    if (!result.error()) {
        _lightAnimation->PlayLoop(GIFT_LIGHT_IDLE);
    }
}

void ShowDailyBonusWindow::Setup(Ref<UIDailyBonusWindow> window, std::vector<Ref<IPrize>> prizeList, int currentDay) {
    // Keeps the index in givenPrizes within the list. With 7 prizes, day 7 gives index 6, while 0
    // and 8 throw; an empty list rejects any day.
    if (currentDay < 1 || currentDay > std::ssize(prizeList)) {
        throw ArgumentOutOfRangeException("currentDay");
    }
    _currentDay = currentDay;
    ShowPrizesTask::Setup(std::move(window), std::move(prizeList));
}

void ShowDailyBonusWindow::DoSetupWindow() {
    std::vector<Ref<DailyBonusItem>> items;
    int day = 0;
    for (const Ref<IPrize>& prize : prizeList()) {
        // Raised before it is used, so the first prize is day 1.
        items.push_back(Make<DailyBonusItem>(prize, ++day, _currentDay));
    }
    window().Setup(std::move(items));
}

}  // namespace calverin
