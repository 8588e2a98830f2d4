// What the game is told about the machine it runs on. It knows only phones, so a desktop poses as a fast one.
#pragma once

#include <string>

#include "base/enum.h"
#include "base/files.h"

namespace platform {

class Engine;

NAMED_ENUM(RuntimePlatform, Unknown, Android, IPhone);
NAMED_ENUM(SystemLanguage, Unknown, English, Russian);
NAMED_ENUM(DeviceType, Unknown, Handheld, Console, Desktop);
NAMED_ENUM(GraphicsDeviceType, Unknown, OpenGLES3);

struct DeviceProfile {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string applicationVersion = "1.0.0";
    /// The lowest density that is given the sharpest art.
    float dpi = 320;

    SystemLanguage language = SystemLanguage::Unknown;
    /// Two-letter ISO codes, as in "en" and "US".
    std::string languageCode;
    std::string regionCode;

    DeviceType deviceType = DeviceType::Handheld;
    std::string deviceModel = "Desktop";
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int processorFrequencyMHz = 2400;
    int systemMemorySizeMB = 8192;

    /// The game rates a device by its graphics memory for each pixel; this is ample for any window.
    int graphicsMemorySizeMB = 65536;
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;
    std::string graphicsDeviceName = "Desktop graphics";
    std::string graphicsDeviceVersion = "OpenGL ES 3.0";
    std::string graphicsDeviceVendor = "Unknown";
    bool isGraphicsMultiThreaded = false;
    int graphicsShaderLevel = 35;
    int maxTextureSize = 4096;

    /// Sets the language and the codes from a name such as "ru" or "ru_RU.UTF-8".
    void SetLocale(std::string_view locale);
};

class Device {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    /// Creates the data folder, or throws `IoException`, and the internal folder if it can. Without one in the options,
    /// data lasts as long as the engine, which locks one that is given before it opens its window: see
    /// `DataFolderLock`.
    explicit Device(Engine& engine);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// A test may change it, to pose as another device.
    DeviceProfile& profile() { return _profile; }

    // All absolute.
    const Path& contentPath() const { return _contentPath; }
    Path streamingAssetsPath() const;
    const Path& persistentDataPath() const { return _dataPath; }
    Path internalPath() const { return _dataPath / "Internal"; }
    /// The internal path, made if need be. Throws `LocalFaultException` when it cannot be had, as when a file lies in
    /// its place.
    Path InternalFolder() const;
    /// The address of the local pack, ending in "/": the assets address unless another is configured.
    std::string contentUrl() const;

    /// Only remembered: every level is drawn alike.
    int qualityLevel() const { return _qualityLevel; }
    void setQualityLevel(int level) { _qualityLevel = level; }

    /// Seconds, or one of the constants above.
    int sleepTimeout() const { return _sleepTimeout; }
    void setSleepTimeout(int timeout);

private:
    Engine& _engine;
    DeviceProfile _profile;
    bool _isDataTemporary;
    Path _dataPath;
    Path _contentPath;
    int _qualityLevel = 1;
    int _sleepTimeout = kSystemSleepTimeout;
};

/// Keeps a second game off the data folder of a running one: the folder, created if need be, is locked while this
/// lasts. The lock is on the folder itself, so that nothing is left behind, and the system lets go of it when the
/// process ends, however that ends.
class DataFolderLock {
public:
    /// Throws `LocalFaultException` when the folder cannot be had or locked, and `IoException` when another game holds
    /// it. An empty `folder`, a temporary one, takes no lock.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

/// The user's home: $HOME when it is a full path, or else the account's. Throws `IoException` when neither names one.
Path UserHomeFolder();
/// Where an application of this name keeps its data: under $XDG_DATA_HOME, or else ~/.local/share.
Path UserDataFolder(std::string_view applicationName);

/// The running engine's device.
Device& CurrentDevice();

/// Installs the `Device` and the `Preferences`.
void InstallDevice(Engine& engine);

}  // namespace platform
