#include <gtest/gtest.h>

#include "app/options/options.h"
#include "app/time/time_controller.h"
#include "game_harness/managers_fixture.h"
#include "story/location/enigma/enigma.h"
#include "story/location/enigma/enigma_data.h"

namespace calverin {
namespace {

class DayLongPeriod final : public IEnigmaOptions {
public:
    int enigmaPlayPeriodHours() const override { return 24; }
};

class EnigmaCooldown : public ManagersFixture {
protected:
    std::int64_t now() { return engine().time().unixMilliseconds(); }

    DayLongPeriod options;
};

// The game service refuses an answer until the very instant at which the period ends, so the model may not offer the
// riddle a moment sooner, however the wait falls between whole seconds.
TEST_F(EnigmaCooldown, TheRiddleIsDueExactlyWhenTheServiceTakesAnAnswer) {
    constexpr std::int64_t kPeriod = std::int64_t{24} * 3600 * 1000;
    for (const std::int64_t leftAtStart : {10400, 10600, 1400, 600, 400, 1, 0, -300}) {
        SCOPED_TRACE(leftAtStart);
        const Ref<Enigma> enigma = Make<Enigma>(options, Get<ITimeController>());
        const std::int64_t end = now() + leftAtStart;
        enigma->SetData(&EnigmaDataProvider::data().front(), DateTime::FromUnixMilliseconds(end - kPeriod));

        std::optional<std::int64_t> dueAt;
        enigma->propertyChanged().Add([&](IBindableModel&, const PropertyChangedEventArgs& change) {
            if (change.Has("availabilityTimer") && !enigma->IsCooldown()) {
                dueAt = now();
            }
        });
        for (int frame = 0; frame < 200 && enigma->IsCooldown(); ++frame) {
            Skip(100);
        }
        EXPECT_FALSE(enigma->IsCooldown());
        EXPECT_GE(now(), end);
        if (dueAt) {
            EXPECT_GE(*dueAt, end);
        }
        enigma->Dispose();
    }
}

// The game's clock never runs back: a riddle offered stays offered with the clock set back after its period, and one
// that waits goes on waiting in real time. The clock may be put on past its end while the timer waits for its next
// tick; before each offer the model follows the clock as the service does.
TEST_F(EnigmaCooldown, TheModelFollowsTheGameClockWhicheverWayTheDevicesMoves) {
    constexpr std::int64_t kHour = std::int64_t{3600} * 1000;
    const Ref<Enigma> enigma = Make<Enigma>(options, Get<ITimeController>());
    const DateTime lastTry = DateTime::FromUnixMilliseconds(now() - 25 * kHour);
    enigma->SetData(&EnigmaDataProvider::data().front(), lastTry);
    enigma->CheckAvailability();
    EXPECT_FALSE(enigma->IsCooldown());
    Skip(-2 * kHour);
    enigma->CheckAvailability();
    EXPECT_FALSE(enigma->IsCooldown());
    Skip(2 * kHour);

    enigma->SetData(&EnigmaDataProvider::data().front(), DateTime::FromUnixMilliseconds(now() - 23 * kHour));
    int notices = 0;
    enigma->propertyChanged().Add([&](IBindableModel&, const PropertyChangedEventArgs& change) {
        notices += change.Has("availabilityTimer") ? 1 : 0;
    });
    Skip(-2 * kHour);
    enigma->CheckAvailability();
    ASSERT_TRUE(enigma->IsCooldown());
    EXPECT_EQ(enigma->availabilityTimer()->valueSeconds(), 3600);
    enigma->CheckAvailability();
    EXPECT_EQ(notices, 0);

    // Put right and on to the end, with no frame yet that would tick the timer.
    engine().time().setUnixMilliseconds(now() + 3 * kHour);
    EXPECT_TRUE(enigma->IsCooldown());
    enigma->CheckAvailability();
    EXPECT_FALSE(enigma->IsCooldown());
    EXPECT_FALSE(enigma->availabilityTimer());
    EXPECT_EQ(notices, 1);
    enigma->Dispose();
}

TEST(EnigmaRule, TheRiddleIsDueFromTheVeryEndOfThePeriod) {
    const DateTime lastTry(2024, 3, 5, 13, 30, 0);
    const TimeSpan period = TimeSpan::FromHours(24);
    EXPECT_FALSE(EnigmaUtil::IsDue(lastTry, period, lastTry + period - TimeSpan::FromMilliseconds(1)));
    EXPECT_TRUE(EnigmaUtil::IsDue(lastTry, period, lastTry + period));
    EXPECT_FALSE(EnigmaUtil::IsDue(lastTry, period, lastTry - TimeSpan::FromHours(1)));
}

}  // namespace
}  // namespace calverin
