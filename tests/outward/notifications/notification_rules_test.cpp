#include "outward/notifications/notification_planner.h"
#include "outward/notifications/push_notification.h"

namespace calverin {
namespace {

using enum PushNotificationType;

TEST(PushNotificationId, TheTypeAndParameterMakeTheIdAndOnlyTheSecondReminderCountsForTheBadge) {
    EXPECT_EQ(PushNotificationId::GetIdByParam(ActionTimerComplete, 9999), 29999);
    EXPECT_EQ(PushNotificationId::GetIdByParam(CommonReturningNotify, 13), 40013);
    try {
        PushNotificationId::GetIdByParam(ActionTimerComplete, 10000);
        ADD_FAILURE() << "a parameter of 10000 was taken";
    } catch (const ArgumentOutOfRangeException& refusal) {
        EXPECT_EQ(refusal.message(), "id greater than 10000");
    }

    const struct {
        int id;
        PushNotificationType type;
        bool needsBadge;
    } cases[] = {
        {1, RestoreLives, true},
        {20007, ActionTimerComplete, true},
        {30000, FirstReturningNotify, false},
        {30001, FirstReturningNotify, true},
        {40001, CommonReturningNotify, true},
        {40013, CommonReturningNotify, false},
        {70000, None, false},
        {-3, None, false},
    };
    for (const auto& [id, type, needsBadge] : cases) {
        EXPECT_EQ(PushNotificationId::GetTypeById(id), type) << id;
        EXPECT_EQ(PushNotificationId::IsNeedBadgeById(id), needsBadge) << id;
    }
}

TEST(Daytime, AMomentOutsideNineToNineMovesIntoTheDaytimeOfItsOwnLocalDay) {
    const TimeSpan moscow = TimeSpan::FromHours(3);
    const struct {
        DateTime moment;
        TimeSpan offset;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 3, 4, 23, 30), TimeSpan(), DateTime(2024, 3, 4, 21, 0)},
        {DateTime(2024, 3, 5, 0, 0), TimeSpan(), DateTime(2024, 3, 5, 9, 0)},
        {DateTime(2024, 3, 4, 12, 15), TimeSpan(), DateTime(2024, 3, 4, 12, 15)},
        {DateTime(2024, 3, 4, 9, 0), TimeSpan(), DateTime(2024, 3, 4, 9, 0)},
        {DateTime(2024, 3, 4, 21, 0), TimeSpan(), DateTime(2024, 3, 4, 21, 0)},
        // 20:30 UTC is 23:30 in Moscow, so 21:00 there, 18:00 UTC; 22:00 UTC is 1:00 of the next day there.
        {DateTime(2024, 3, 4, 20, 30), moscow, DateTime(2024, 3, 4, 18, 0)},
        {DateTime(2024, 3, 4, 22, 0), moscow, DateTime(2024, 3, 5, 6, 0)},
    };
    for (const auto& [moment, offset, expected] : cases) {
        EXPECT_EQ(ShiftIntoDaytime(moment, offset), expected) << moment.ToString() << " at " << offset.ToString();
    }
}

}  // namespace
}  // namespace calverin
