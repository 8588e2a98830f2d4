// The screen, the hardware and the quality level.
#pragma once

#include "base/object.h"
#include "platform/device/device.h"

namespace calverin {

class IScreenManager : public virtual Object {
public:
    /// In pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual float dpi() const = 0;

    /// Or `Device::kNeverSleep`, or `Device::kSystemSleepTimeout`.
    virtual int sleepTimeoutSeconds() const = 0;
    // Takes the same two special values as the getter, besides a number of seconds.
    virtual void setSleepTimeoutSeconds(int seconds) = 0;
    // Not virtual: it goes through the setter, so an implementation gets it by supplying
    // `setSleepTimeoutSeconds` alone.
    void ResetSleepTimeoutToSystemSettings() { setSleepTimeoutSeconds(Device::kSystemSleepTimeout); }
};

class ISystemInfoManager : public virtual Object {
public:
    /// The processor, graphics, memory, operating system and model.
    virtual const DeviceProfile& profile() const = 0;
};

class IQualitySettingsManager : public virtual Object {
public:
    virtual void SetQualityLevel(int index) = 0;
};

// Draws on two sources: the size in pixels comes from the engine's screen, while the density and
// the sleep timeout belong to the device. The size getters are defined in the .cpp file, which
// keeps the engine's header out of this one.
class EngineScreenManager final : public IScreenManager {
public:
    int width() const override;
    int height() const override;
    float dpi() const override { return CurrentDevice().profile().dpi; }

    int sleepTimeoutSeconds() const override { return CurrentDevice().sleepTimeout(); }
    void setSleepTimeoutSeconds(int seconds) override { CurrentDevice().setSleepTimeout(seconds); }
};

class EngineSystemInfoManager final : public ISystemInfoManager {
public:
    // Hands out a reference to what the device returns, not a copy, so a caller that needs the
    // values for longer should copy them.
    const DeviceProfile& profile() const override { return CurrentDevice().profile(); }
};

class EngineQualitySettingsManager final : public IQualitySettingsManager {
public:
    void SetQualityLevel(int index) override { CurrentDevice().setQualityLevel(index); }
};

}  // namespace calverin
