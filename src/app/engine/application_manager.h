// The application's folders, version, language and frame rate.
#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/device/device.h"

namespace calverin {

/// Paths are absolute and do not end in "/".
class IApplicationManager : public virtual Object {
public:
    virtual std::string streamingAssetsPath() const = 0;
    virtual std::string persistentDataPath() const = 0;
    virtual std::string temporaryDataPath() const = 0;
    /// Throws `platform::LocalFaultException` when the folder cannot be had.
    virtual std::string GetInternalPath() const = 0;

    virtual std::string version() const = 0;
    virtual RuntimePlatform platform() const = 0;
    virtual SystemLanguage systemLanguage() const = 0;

    virtual int targetFrameRate() const = 0;
    virtual void setTargetFrameRate(int rate) = 0;

    virtual void OpenUrl(std::string_view url) = 0;
    /// Whether the store's own review dialog was shown.
    virtual bool RequestStoreReview() = 0;
};

// Holds no state of its own: the getters ask the current device or engine each time, so an answer
// is only as lasting as that device or engine.
class EngineApplicationManager final : public IApplicationManager {
public:
    std::string streamingAssetsPath() const override { return CurrentDevice().streamingAssetsPath(); }
    std::string persistentDataPath() const override { return CurrentDevice().persistentDataPath(); }
    // A subfolder of the persistent folder, not a place of the system's own: with "/data/game" as
    // the persistent path this is "/data/game/Temp". Whatever clears the persistent folder as a
    // whole takes the temporary files with it. This call only builds the path and does not create
    // the folder.
    std::string temporaryDataPath() const override { return CurrentDevice().persistentDataPath() / "Temp"; }
    std::string GetInternalPath() const override { return CurrentDevice().InternalFolder(); }

    std::string version() const override { return CurrentDevice().profile().applicationVersion; }
    RuntimePlatform platform() const override { return CurrentDevice().profile().platform; }
    SystemLanguage systemLanguage() const override { return CurrentDevice().profile().language; }

    int targetFrameRate() const override;
    void setTargetFrameRate(int rate) override;

    void OpenUrl(std::string_view url) override;
    // No dialog is shown by this implementation, and false tells the caller so.
    bool RequestStoreReview() override { return false; }
};

}  // namespace calverin
