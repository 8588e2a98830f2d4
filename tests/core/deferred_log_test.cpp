#include "core/deferred_log.h"

#include <gmock/gmock.h>

#include "base/exceptions.h"
#include "game_harness/log_capture.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DeferredLog, ACollectInsideACollectKeepsTheOuterLinesHeld) {
    LogCapture log;
    DeferredLog outer;
    DeferredLog inner;
    DeferredLog failing;

    outer.Collect([&] {
        ULog::Warn("before");
        inner.Collect([] { ULog::Warn("inner"); });
        ULog::Warn("between");
        EXPECT_THROW(failing.Collect([] {
            ULog::Warn("failing");
            throw InvalidOperationException("The work failed");
        }),
                     InvalidOperationException);
        ULog::Warn("after");
    });
    EXPECT_THAT(log.warnings, IsEmpty());

    inner.Flush();
    failing.Flush();
    outer.Flush();
    EXPECT_THAT(log.warnings, ElementsAre("inner", "failing", "before", "between", "after"));
}

// What a collection does not hold goes on to an outer one that holds it, or else to the logger at once.
TEST(DeferredLog, ACollectOfSomeLevelsPassesTheOthersOn) {
    LogCapture log;
    DeferredLog outer{&ILogger::Warn};
    DeferredLog errors{&ILogger::Error};

    outer.Collect([&] {
        errors.Collect([] {
            ULog::Error("held");
            ULog::Warn("to the outer");
            ULog::Fatal("at once");
        });
    });
    EXPECT_THAT(log.errors, ElementsAre("at once"));
    EXPECT_THAT(log.warnings, IsEmpty());

    errors.Flush();
    outer.Flush();
    EXPECT_THAT(log.errors, ElementsAre("at once", "held"));
    EXPECT_THAT(log.warnings, ElementsAre("to the outer"));

    // Collecting again within its own work, it goes on as one collection.
    errors.Collect([&] {
        errors.Collect([] {
            ULog::Warn("not held");
            ULog::Error("held again");
        });
    });
    EXPECT_THAT(log.warnings, ElementsAre("to the outer", "not held"));
    errors.Flush();
    EXPECT_THAT(log.errors, ElementsAre("at once", "held", "held again"));
}

}  // namespace
}  // namespace calverin
