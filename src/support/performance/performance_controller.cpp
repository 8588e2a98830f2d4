/*
 * Rates a device by its graphics memory, system memory and processor frequency, sorts the rating
 * into a class, and applies quality and frame-rate settings. The rating is worked out on first
 * request and then reused. The setup task asks the controller whether the device is slow and sets
 * both levels through it. Telling phones from tablets is separate and uses the device type and the
 * screen's measurements. The rating, the setters and the task's creation check first that setup is
 * complete.
 */
#include "support/performance/performance_controller.h"

#include "app/engine/application_manager.h"
#include "app/engine/device_managers.h"
#include "base/require_enum.h"
#include "core/feature/task_base.h"

namespace calverin {

namespace {

// The shares of the three parts in the value.
constexpr float GRAPHIC_TO_RES_PART = 0.5f;
constexpr float RAM_PART = 0.3f;
constexpr float CPU_PART = 0.2f;

// All or nothing: a processor below this frequency loses its whole part of the value.
constexpr int NEEDED_CPU = 1100;
// The share of its memory that a device leaves to the game rises in a straight line between these two sizes.
constexpr float ANDROID_LOW_END_RAM = 500;
constexpr float ANDROID_HIGH_END_RAM = 2500;
constexpr float ANDROID_LOW_END_RAM_PART = 0.25f;
constexpr float ANDROID_HIGH_END_RAM_PART = 0.55f;
constexpr float kNeededRam = 600;

constexpr float TOP_QUALITY_PERFORMANCE = 1;
constexpr float LOW_END_QUALITY_PERFORMANCE = 0.75f;
constexpr float LOW_CRITICAL_QUALITY_PERFORMANCE = 0.5f;

constexpr float LOW_END_TABLET_DIAGONAL_SIZE_INCHES = 6.9f;
constexpr float PHONE_DIAGONAL_MAX_SIZE_INCHES = 7.2f;
constexpr int LOW_END_TABLET_WIDTH_PIXEL_MAX_SIZE = 1280;
constexpr int kPhoneAspect = 3;

float RateGraphics(int memoryMB, int pixels) {
    // Full marks need one megabyte for every 1000 pixels: 1024 MB on a 1920 x 1080 screen rate
    // 1024000 / 2073600, about 0.49. A screen size of zero counts as one pixel to avoid dividing
    // by zero.
    return std::min(1.0f, static_cast<float>(memoryMB) * 1000 / static_cast<float>(std::max(pixels, 1)));
}

float RateMemory(int memoryMB) {
    const auto memory = static_cast<float>(memoryMB);
    const float place = (memory - ANDROID_LOW_END_RAM) / (ANDROID_HIGH_END_RAM - ANDROID_LOW_END_RAM);
    // A device with 1000 MB lies a quarter of the way along, so its share is 0.325 and it rates
    // 325 / 600, about 0.54. From about 1500 MB, where the share is 0.4, the rating is full.
    // Outside the two sizes the share stays at its end value.
    const float share = std::lerp(ANDROID_LOW_END_RAM_PART, ANDROID_HIGH_END_RAM_PART, std::clamp(place, 0.0f, 1.0f));
    return std::min(1.0f, share * memory / kNeededRam);
}

DeviceByPerformanceType ClassOfPerformance(float value) {
    using enum DeviceByPerformanceType;
    // Each limit belongs to the class above it, so 0.5 is `LowEnd` and 0.75 is `MidEnd`. The parts
    // add up to 1 at most, so `HighEnd` needs full marks in all three; without the processor's
    // part the value is 0.8, `MidEnd`.
    if (value < LOW_CRITICAL_QUALITY_PERFORMANCE) {
        return LowCritical;
    }
    if (value < LOW_END_QUALITY_PERFORMANCE) {
        return LowEnd;
    }
    return value < TOP_QUALITY_PERFORMANCE ? MidEnd : HighEnd;
}

class SetupQualitySettingsTask final : public DomainTask<PerformanceErrorCode, LogSection::Performance> {
public:
    explicit SetupQualitySettingsTask(IPerformanceController& performanceController)
        : _performanceController(performanceController) {}

private:
    void DoExecute() override {
        // Asked when the task runs, not when it is created.
        const bool isSlow = _performanceController.IsLowEndDevice();
        _performanceController.SetQualityLevel(isSlow ? QualitySettings::Low : QualitySettings::Normal);
        _performanceController.SetFrameRate(isSlow ? FrameRateSettings::LOW : FrameRateSettings::NORMAL);
        Succeed();
    }

    // A plain reference, so the controller must outlive the task.
    IPerformanceController& _performanceController;
};

}  // namespace

std::string Performance::ToString() const {
    return Concat("Performance{reducedValue=", reducedValue, ", deviceType=", deviceType, "}");
}

PerformanceController::PerformanceController(IScreenManager& screenManager, ISystemInfoManager& systemInfoManager,
                                             IQualitySettingsManager& qualitySettingsManager,
                                             IApplicationManager& applicationManager)
    : _screenManager(screenManager),
      _systemInfoManager(systemInfoManager),
      _qualitySettingsManager(qualitySettingsManager),
      _applicationManager(applicationManager) {}

const Performance& PerformanceController::currentPerformance() {
    CheckIsSetupCompleted();
    if (!_performance) {
        const DeviceProfile& device = _systemInfoManager.profile();
        const int pixels = _screenManager.width() * _screenManager.height();
        // With the ratings 0.49 for graphics and 0.54 for memory and a fast enough processor, this
        // is about 0.25 + 0.16 + 0.2 = 0.61, which is `LowEnd`.
        const float value = GRAPHIC_TO_RES_PART * RateGraphics(device.graphicsMemorySizeMB, pixels) +
                            RAM_PART * RateMemory(device.systemMemorySizeMB) +
                            (device.processorFrequencyMHz >= NEEDED_CPU ? CPU_PART : 0);
        _performance = {value, ClassOfPerformance(value)};
    }
    return *_performance;
}

void PerformanceController::SetQualityLevel(QualitySettings settings) {
    CheckIsSetupCompleted();
    // The enumerator's number is handed over as the level, so the numbering must agree with the
    // manager's levels.
    _qualitySettingsManager.SetQualityLevel(static_cast<int>(RequireNotNone(settings, "settings")));
}

void PerformanceController::SetFrameRate(int framesPerSecond) {
    CheckIsSetupCompleted();
    _applicationManager.setTargetFrameRate(framesPerSecond);
}

Ref<ITask> PerformanceController::CreateSetupQuality() {
    CheckIsSetupCompleted();
    return Make<SetupQualitySettingsTask>(*this);
}

HandheldDeviceType PerformanceController::GetHandheldType() const {
    if (_systemInfoManager.profile().deviceType != DeviceType::Handheld) {
        return HandheldDeviceType::None;
    }
    const float diagonal = GetDiagonalInches();
    const int width = _screenManager.width();
    // Between the two diagonal limits the width decides: at 7 inches, 1920 pixels make a phone and
    // 1280 a tablet, unless the height is small. A screen at least three times as wide as it is
    // high is a phone at any size.
    const bool isPhone = diagonal <= LOW_END_TABLET_DIAGONAL_SIZE_INCHES ||
                         width >= kPhoneAspect * _screenManager.height() ||
                         (diagonal < PHONE_DIAGONAL_MAX_SIZE_INCHES && width > LOW_END_TABLET_WIDTH_PIXEL_MAX_SIZE);
    return isPhone ? HandheldDeviceType::Phone : HandheldDeviceType::Tablet;
}

float PerformanceController::GetDiagonalInches() const {
    constexpr float kUnknownDensity = 0.00001f;
    const float dpi = _screenManager.dpi();
    // An unknown density gives 0, which makes `GetHandheldType` take a handheld device for a
    // phone. Otherwise 1920 x 1080 at 320 dots per inch is about 2203 / 320 = 6.9 inches.
    return std::abs(dpi) < kUnknownDensity ? 0 : std::hypotf(_screenManager.width(), _screenManager.height()) / dpi;
}

}  // namespace calverin
