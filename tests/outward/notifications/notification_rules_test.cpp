#include "base/time_zone.h"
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
        const auto fixed = [offset = offset](DateTime) { return offset; };
        EXPECT_EQ(ShiftIntoDaytime(moment, TimeSpan(), fixed), expected)
            << moment.ToString() << " at " << offset.ToString();
    }
}

// The phone shows a notification by its own clock: a moment of the game's clock, ahead of the phone's, keeps to the
// daytime of the phone's.
TEST(Daytime, AMomentOfAClockAheadOfThePhonesMovesIntoTheDaytimeOnThePhonesClock) {
    const TimeSpan moscow = TimeSpan::FromHours(3);
    const struct {
        DateTime moment;
        TimeSpan ahead;
        TimeSpan offset;
        DateTime expected;
    } cases[] = {
        // 2:00 is 20:00 on a phone six hours behind, and 4:00 is 22:00 there, moved to 21:00 there, 3:00.
        {DateTime(2024, 3, 5, 2, 0), TimeSpan::FromHours(6), TimeSpan(), DateTime(2024, 3, 5, 2, 0)},
        {DateTime(2024, 3, 5, 4, 0), TimeSpan::FromHours(6), TimeSpan(), DateTime(2024, 3, 5, 3, 0)},
        // 12:00 is midnight on a phone twelve hours behind, moved to 9:00 there, 21:00.
        {DateTime(2024, 3, 5, 12, 0), TimeSpan::FromHours(12), TimeSpan(), DateTime(2024, 3, 5, 21, 0)},
        // 23:00 is 20:00 on a phone three hours behind, 23:00 in Moscow, moved to 21:00 there: 18:00 UTC on the
        // phone, 21:00 by the game's clock.
        {DateTime(2024, 3, 4, 23, 0), TimeSpan::FromHours(3), moscow, DateTime(2024, 3, 4, 21, 0)},
    };
    for (const auto& [moment, ahead, offset, expected] : cases) {
        const auto fixed = [offset = offset](DateTime) { return offset; };
        EXPECT_EQ(ShiftIntoDaytime(moment, ahead, fixed), expected)
            << moment.ToString() << ", " << ahead.ToString() << " ahead of the phone, at " << offset.ToString();
    }
}

TEST(Daytime, OnTheNightOfAChangeOfSummerTimeTheDaytimeBeginsAtNineOnTheWall) {
    const char* const before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    setenv("TZ", "Europe/London", 1);
    // British summer time ends at 1:00 UTC on 27 October 2024 and begins at 1:00 UTC on 31 March 2024.
    const struct {
        DateTime moment, expected;
    } cases[] = {
        {DateTime(2024, 10, 27, 0, 30), DateTime(2024, 10, 27, 9, 0)},    // 1:30 BST, to 9:00 GMT
        {DateTime(2024, 10, 26, 21, 30), DateTime(2024, 10, 26, 20, 0)},  // 22:30 BST, to 21:00 BST
        {DateTime(2024, 3, 31, 0, 30), DateTime(2024, 3, 31, 8, 0)},      // 0:30 GMT, to 9:00 BST
        {DateTime(2024, 3, 30, 22, 0), DateTime(2024, 3, 30, 21, 0)},     // 22:00 GMT, to 21:00 GMT
        {DateTime(2024, 3, 31, 12, 0), DateTime(2024, 3, 31, 12, 0)},
    };
    for (const auto& [moment, expected] : cases) {
        EXPECT_EQ(ShiftIntoDaytime(moment, TimeSpan(), &LocalOffsetAt), expected) << moment.ToString();
    }
    if (before) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

}  // namespace
}  // namespace calverin
