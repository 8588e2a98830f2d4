/*
 * Feeds device profiles to the performance controller and checks the score, class and frame rate
 * that follow, then whether the device counts as a phone or a tablet.
 */
#include "app/engine/application_manager.h"
#include "game_harness/managers_fixture.h"
#include "platform/device/device.h"
#include "support/performance/performance_controller.h"

namespace calverin {
namespace {

using DevicePerformance = ManagersFixture;

// Graphics memory earns up to 0.5, as the row with nothing else shows. In the second row 2048 /
// 2073.6 * 0.5 = 0.4938, and 0.5 from the other two parts makes 0.9938, already short of HighEnd.
// One megahertz below 1100 costs 0.2 at once.
TEST_F(DevicePerformance, TheClassFollowsTheThreePartsAndSetsTheFrameRate) {
    using enum DeviceByPerformanceType;
    // The screen has 1920 x 1080 pixels, for which 2074 MB of graphics memory earn that part in full.
    const struct {
        int graphicsMB, memoryMB, megahertz;
        float value;
        DeviceByPerformanceType type;
        int frameRate;
    } cases[] = {
        {2074, 3000, 1100, 1.0f, HighEnd, 60}, {2048, 3000, 1800, 0.9938f, MidEnd, 60},
        {2074, 3000, 1099, 0.8f, MidEnd, 60},  {2074, 1000, 1000, 0.6625f, LowEnd, 30},
        {2074, 0, 0, 0.5f, LowEnd, 30},        {0, 500, 1100, 0.2625f, LowCritical, 30},
    };
    for (const auto& [graphicsMB, memoryMB, megahertz, value, type, frameRate] : cases) {
        SCOPED_TRACE(value);
        DeviceProfile& device = CurrentDevice().profile();
        device.graphicsMemorySizeMB = graphicsMB;
        device.systemMemorySizeMB = memoryMB;
        device.processorFrequencyMHz = megahertz;
        // The profile is filled in before the controller is set up and run, so each row is scored
        // by its own numbers.
        const auto controller = container->Resolve<PerformanceController>();
        controller->Setup();

        controller->CreateSetupQuality()->Execute();

        EXPECT_NEAR(controller->currentPerformance().reducedValue, value, 0.0001f);
        EXPECT_EQ(controller->currentPerformance().deviceType, type);
        EXPECT_EQ(Get<IApplicationManager>().targetFrameRate(), frameRate);
    }
}

TEST_F(DevicePerformance, AWideScreenIsAPhoneUpToALargerDiagonal) {
    using enum HandheldDeviceType;
    const auto controller = container->Resolve<PerformanceController>();
    // The diagonal is about 2203 pixels, which is 7.1 inches at 310 dpi and 7.3 at 300, with the
    // limit in between. A dpi of 0 gives a phone.
    for (const auto& [dpi, type] : {std::pair(0.0f, Phone), {320, Phone}, {310, Phone}, {300, Tablet}}) {
        CurrentDevice().profile().dpi = dpi;
        EXPECT_EQ(controller->GetHandheldType(), type) << dpi;
    }
    CurrentDevice().profile().deviceType = DeviceType::Desktop;
    EXPECT_EQ(controller->GetHandheldType(), None);
}

}  // namespace
}  // namespace calverin
