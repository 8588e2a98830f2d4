/*
 * Checks frame updates, timers, remote settings fetches and attribution events through the traces
 * they leave. Most tests let their recorders or handlers append marks to one string, so a single
 * comparison covers the order and the number of calls. The timer test drives its own TimeManager
 * from a clock set by hand, while the frame and fetch tests let the fixture's frames pass with
 * Step. The attribution test reads the service's journal instead.
 */
#include "app/engine/attribution.h"
#include "app/settings/remote_settings_manager.h"
#include "app/settings/settings_error_code.h"
#include "app/time/engine_time_manager.h"
#include "game_harness/managers_fixture.h"
#include "platform/services/local/local_services.h"

namespace calverin {
namespace {

using Managers = ManagersFixture;

class UpdateRecorder final : public IUpdatable {
public:
    UpdateRecorder(std::string& heard, char name) : _heard(heard), _name(name) {}

    std::function<void()> onUpdate;

    void Update() override {
        // The letter is written before the hook runs, so a visit counts even if the hook throws.
        _heard += _name;
        if (onUpdate) {
            onUpdate();
        }
    }

private:
    std::string& _heard;
    char _name;
};

TEST_F(Managers, AFramePassVisitsWhatWasRegisteredAtItsStartInOrder) {
    auto& updates = Get<IUpdateManager>();
    std::string heard;
    const auto a = Make<UpdateRecorder>(heard, 'A');
    const auto b = Make<UpdateRecorder>(heard, 'B');
    const auto c = Make<UpdateRecorder>(heard, 'C');
    const auto d = Make<UpdateRecorder>(heard, 'D');
    for (const Ref<IUpdatable> updatable : {a, b, c}) {
        updates.RegisterForUpdate(updatable);
    }
    // A throws on each of the three frames. That gives three logged errors, and B and C are still
    // visited.
    a->onUpdate = [] { throw InvalidOperationException("A is broken"); };
    int frame = 0;
    b->onUpdate = [&] {
        if (frame == 1) {
            updates.RegisterForUpdate(d);
            updates.CancelUpdate(c);
        }
    };
    for (frame = 0; frame < 3; ++frame) {
        Step();
        heard += '|';
    }
    // In frame 1, B cancels C and registers D. The cancelled C is skipped in that same pass, while
    // D waits for the next one: "AB", then "ABD".
    EXPECT_EQ(heard, "ABC|AB|ABD|");
    EXPECT_EQ(log.errors.size(), 3u);

    // A second registration throws. The two null calls and the cancelling of C, which has already
    // left, log one warning between them.
    EXPECT_THROW(updates.RegisterForUpdate(a), ArgumentException);
    updates.RegisterForUpdate(nullptr);
    updates.CancelUpdate(nullptr);
    updates.CancelUpdate(c);
    EXPECT_EQ(log.warnings.size(), 1u);
    // The recorders and hooks refer to locals of this test, so they must leave the manager before
    // it ends.
    for (const Ref<IUpdatable> updatable : {a, b, d}) {
        updates.CancelUpdate(updatable);
    }
}

class SetTimeProvider final : public ITimeProvider {
public:
    std::int64_t now = 10'000;
    std::int64_t currentTimeMilliseconds() const override { return now; }
};

// Writes "+" and the time when added, the bare time for a tick and "-" when removed.
class TickRecorder final : public ITimeUpdatable {
public:
    explicit TickRecorder(std::string& heard) : _heard(heard) {}

    bool finishes = false;

    void Added(std::int64_t now) override { _heard += Concat("+", now, " "); }
    bool Update(std::int64_t now) override {
        _heard += Concat(now, " ");
        return finishes;
    }
    void Removed() override { _heard += "- "; }

private:
    std::string& _heard;
};

TEST_F(Managers, TimersAreTickedAtMostEveryHalfSecondAndToldOnceThatTheyLeave) {
    const auto clock = Make<SetTimeProvider>();
    const auto manager = Make<TimeManager>(clock);
    EXPECT_EQ(manager->frameCount(), -1);
    std::string heard;
    const auto timer = Make<TickRecorder>(heard);
    manager->AddTimer(timer);
    EXPECT_THROW(manager->AddTimer(timer), ArgumentException);
    // The first update always ticks; a clock set back ticks again only 500 ms past the last tick.
    for (const std::int64_t now : {10'000, 10'100, 10'400, 10'499, 10'500, 9'000, 9'500, 10'999, 11'000}) {
        clock->now = now;
        manager->Update();
    }
    // 10499 is 499 ms after the first tick and is passed over, while 10500 is exactly 500 ms after
    // it and ticks. Likewise 10999 is too early after 10500, and 11000 is not.
    EXPECT_EQ(heard, "+10000 10000 10500 11000 ");

    heard.clear();
    // Returning true from Update takes the timer out: it gets its tick, then Removed, and the
    // second manager update adds nothing.
    timer->finishes = true;
    clock->now = 11'500;
    manager->Update();
    manager->Update();
    EXPECT_EQ(heard, "11500 - ");
    EXPECT_THROW(manager->RemoveTimer(timer), ArgumentException);

    heard.clear();
    manager->AddTimer(timer);
    manager->AddTimer(Make<TickRecorder>(heard));
    // Dispose tells both remaining timers that they leave, though neither was ticked after being
    // added.
    manager->Dispose();
    EXPECT_EQ(heard, "+11500 +11500 - - ");
}

TEST_F(Managers, ARefusedFetchFailsWithItsCodeAndEachHandlerHearsEachFetchOnce) {
    LocalRemoteSettings& service = engine().Get<LocalServices>().remoteSettings();
    auto& remote = Get<IRemoteSettingsManager>();
    std::string heard;
    const DidCompleteWith<bool> twice = [&](const ResultOf<bool>&) { heard += "T"; };
    // Declared before it is assigned, because the lambda hands this very variable to
    // RemoveOnComplete.
    DidCompleteWith<bool> leaving;
    leaving = [&](const ResultOf<bool>&) {
        heard += "L";
        remote.RemoveOnComplete(leaving);
    };
    Ref<Error> error;
    const DidCompleteWith<bool> last = [&](const ResultOf<bool>& result) {
        error = result.error();
        heard += error ? "!" : ".";
    };
    for (const auto& handler : {twice, twice, leaving, last}) {
        remote.AddOnComplete(handler);
    }
    // The first fetch comes with the frames, without a ForceUpdate, so the mode has to be set
    // before Step.
    service.setMode(ServiceMode::Refuse);
    Step(2);
    EXPECT_EQ(heard, "TL!");
    ASSERT_TRUE(error);
    EXPECT_TRUE(ErrorExtension::Is(error, SettingsErrorCode::kDomain, SettingsErrorCode::FETCH_REMOTE_SETTING_FAILED));
    EXPECT_EQ(error->description(), "Remote Settings fetch failed. Response code: 500");

    service.setMode(ServiceMode::Answer);
    remote.ForceUpdate();
    Step(2);
    // The second fetch adds only "T.": the handler added twice is still called once, and the one
    // that removed itself is silent.
    EXPECT_EQ(heard, "TL!T.");
}

TEST_F(Managers, AttributionEventsCarryTheRevenueInWholeUnitsAndTheLevelsStatus) {
    LocalAttribution& attribution = engine().Get<LocalServices>().attribution();
    attribution.Start({.appToken = "test"});
    EngineAttribution::TrackRevenue("t1", "calverin.coins.pack_2", 199, "USD");
    EngineAttribution::TrackProgress(12, AttributionLevelStatus::Win);
    const std::vector<Json> records = attribution.journal().Read();
    // Two events were tracked but three records are kept, so the tracked ones are at indexes 1 and
    // 2.
    ASSERT_EQ(records.size(), 3u);
    // The price goes in as 199 hundredths and is recorded as 1.99.
    EXPECT_DOUBLE_EQ(records[1]["revenue"].AsDouble(), 1.99);
    EXPECT_EQ(records[1]["currency"].AsString(), "USD");
    EXPECT_EQ(records[1]["transaction"].AsString(), "t1");
    EXPECT_EQ(records[1]["params"].ToString(), R"({"SKU":"calverin.coins.pack_2"})");
    EXPECT_EQ(records[2]["params"].ToString(), R"({"Level":"12","Status":"win"})");
}

}  // namespace
}  // namespace calverin
