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

}  // namespace
}  // namespace calverin
