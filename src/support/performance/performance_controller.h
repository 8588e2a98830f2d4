// Rates the device once, by its graphics memory, memory and processor, and tells phones from tablets.
#pragma once

#include <optional>

#include "core/feature/controller.h"
#include "support/performance/device_types.h"

namespace calverin {

class IApplicationManager;
class IQualitySettingsManager;
class IScreenManager;
class ISystemInfoManager;

/// The engine's quality levels.
NAMED_ENUM(QualitySettings, None = -1, Low = 0, Normal = 1);

// Frames per second, the unit that SetFrameRate takes: 30 leaves about 33 ms for a frame, 60 about
// 17 ms.
struct FrameRateSettings {
    static constexpr int LOW = 30;
    static constexpr int NORMAL = 60;
};

struct PerformanceErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Performance";
    enum { UNKNOWN };
};

struct Performance {
    /// From 0 to 1.
    float reducedValue = 0;
    DeviceByPerformanceType deviceType = DeviceByPerformanceType::None;

    std::string ToString() const;
};

class IPerformanceController : public virtual IController {
public:
    /// Measured at the first request, and the same from then on.
    virtual const Performance& currentPerformance() = 0;

    /// Refuses `None`.
    virtual void SetQualityLevel(QualitySettings settings) = 0;
    virtual void SetFrameRate(int framesPerSecond) = 0;
    /// Chooses both by the device's class.
    virtual Ref<ITask> CreateSetupQuality() = 0;

    virtual HandheldDeviceType GetHandheldType() const = 0;
    /// 0 when the screen's density is unknown.
    virtual float GetDiagonalInches() const = 0;

    // Like the three below it, this is not const, because the first request for the rating carries
    // out the measurement.
    bool IsHighEndDevice() { return currentPerformance().deviceType == DeviceByPerformanceType::HighEnd; }
    // Defined as the opposite of IsLowEndDevice, so exactly one of the two holds, whatever class
    // the device gets.
    bool IsMidEndOrHigherDevice() { return !IsLowEndDevice(); }
    // Compares by the order of the enumerators: LowEnd and whatever has a higher value count as
    // low end. Adding or moving a class in DeviceByPerformanceType can change this answer, and
    // with it the one above.
    bool IsLowEndDevice() { return currentPerformance().deviceType >= DeviceByPerformanceType::LowEnd; }
    bool IsLowCriticalDevice() { return currentPerformance().deviceType == DeviceByPerformanceType::LowCritical; }
};

class PerformanceController final : public Controller, public IPerformanceController {
public:
    using Inject = Deps<IScreenManager, ISystemInfoManager, IQualitySettingsManager, IApplicationManager>;
    // Takes the managers in the order of the Deps list. They are held by reference, so they must
    // outlive the controller.
    PerformanceController(IScreenManager& screenManager, ISystemInfoManager& systemInfoManager,
                          IQualitySettingsManager& qualitySettingsManager, IApplicationManager& applicationManager);

    // The managers come through the constructor, so all that is left here is to mark the setup as
    // done.
    void Setup() { SetupComplete(); }

    const Performance& currentPerformance() override;
    void SetQualityLevel(QualitySettings settings) override;
    void SetFrameRate(int framesPerSecond) override;
    Ref<ITask> CreateSetupQuality() override;
    HandheldDeviceType GetHandheldType() const override;
    float GetDiagonalInches() const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Performance; }

    IScreenManager& _screenManager;
    ISystemInfoManager& _systemInfoManager;
    IQualitySettingsManager& _qualitySettingsManager;
    IApplicationManager& _applicationManager;
    // Empty at first, which tells a device that is not yet measured from one rated 0.
    std::optional<Performance> _performance;
};

}  // namespace calverin
