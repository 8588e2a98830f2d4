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

}  // namespace
}  // namespace calverin
