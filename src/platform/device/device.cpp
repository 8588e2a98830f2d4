#include "platform/device/device.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "base/exceptions.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/preferences.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/storage/local_fault.h"
#include "platform/storage/temporary_folder.h"

namespace platform {
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = EnvironmentValue(name); !locale.empty()) {
            return locale;
        }
    }
    return {};
}

DeviceProfile ProfileOfThisMachine(const std::string& language) {
    DeviceProfile profile;
    profile.SetLocale(language.empty() ? SystemLocale() : language);
    profile.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (utsname system{}; uname(&system) == 0) {
        profile.operatingSystem = Concat(system.sysname, " ", system.release);
        profile.processorType = system.machine;
    }
    return profile;
}

/// Without a trailing separator, since the game joins paths as text.
Path AbsoluteFolder(const std::string& folder) {
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

/// Throws `LocalFaultException` naming `what` and the fault when the folder cannot be had.
void CreateDeviceFolder(const Path& path, std::string_view what) {
    if (const LocalFault fault = LocalFault::MakeFolder(path)) {
        throw LocalFaultException(Concat("Can't use ", what, " ", path.string(), ": ", fault.description()), fault);
    }
}

/// Told as every file's fault is, by what keeps the folder; in the system's words only when that is no fault of the
/// device that the player can mend, such as a system without locks.
[[noreturn]] void FailToLock(const Path& folder, const LocalFault& fault, int error) {
    const std::string cause = fault ? fault.description() : std::strerror(error);
    throw LocalFaultException(Concat("Can't lock the data folder ", folder.string(), ": ", cause), fault);
}

}  // namespace

void DeviceProfile::SetLocale(std::string_view locale) {
    // language[_REGION][.codeset][@modifier], each code two Latin letters: anything else names none.
    const auto isCode = [](std::string_view code) {
        const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        return code.size() == 2 && std::all_of(code.begin(), code.end(), isLetter);
    };
    const bool hasLanguage = isCode(locale.substr(0, locale.find_first_of("_-.@")));
    const std::string_view rest = hasLanguage ? locale.substr(2) : std::string_view();
    const bool hasRegion =
        (rest.starts_with('_') || rest.starts_with('-')) && isCode(rest.substr(1, rest.find_first_of(".@") - 1));
    languageCode = hasLanguage ? ToLower(locale.substr(0, 2)) : "en";
    regionCode = hasRegion ? ToUpper(locale.substr(3, 2)) : languageCode == "ru" ? "RU" : "US";
    language = languageCode == "en"   ? SystemLanguage::English
               : languageCode == "ru" ? SystemLanguage::Russian
                                      : SystemLanguage::Unknown;
}

Device::Device(Engine& engine)
    : _engine(engine),
      _profile(ProfileOfThisMachine(engine.options().language)),
      _isDataTemporary(engine.options().dataFolder.empty()),
      _dataPath(_isDataTemporary ? MakeTemporaryFolder("engine-data-") : AbsoluteFolder(engine.options().dataFolder)),
      _contentPath(engine.options().contentFolder.empty() ? _dataPath / "Content"
                                                          : AbsoluteFolder(engine.options().contentFolder)) {
    // The internal folder is made when it is first asked for, by `InternalFolder`, which can tell what keeps it away.
    CreateDeviceFolder(_dataPath, "the data folder");
}

Path Device::InternalFolder() const {
    if (const LocalFault fault = LocalFault::MakeFolder(internalPath())) {
        throw LocalFaultException("Can't make the folder " + internalPath().string(), fault);
    }
    return internalPath();
}

Device::~Device() {
    if (_isDataTemporary) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataPath, ignored);
    }
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    const Path path = AbsoluteFolder(folder);
    CreateDeviceFolder(path, "the data folder");
    // The folder is opened to be read; the lock is on what the game reads and writes in it.
    _descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        // Taken first: what finds the fault looks at the disk, which may change errno before it is read again.
        const int reason = errno;
        FailToLock(path, LocalFault::Of(reason, path, LocalFault::Use::Read), reason);
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(_descriptor);
        if (reason == EWOULDBLOCK) {
            throw IoException(Concat("The data folder ", path.string(), " is in use by another running game"));
        }
        FailToLock(path, LocalFault::Of(reason, path, LocalFault::Use::Change), reason);
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

Path Device::streamingAssetsPath() const {
    return _contentPath / kStreamingFolderName;
}

std::string Device::contentUrl() const {
    return ToAbsoluteUrl((_contentPath / "").string());
}

void Device::setSleepTimeout(int timeout) {
    _sleepTimeout = timeout;
    _engine.host().AllowSleep(timeout != kNeverSleep);
}

Path UserHomeFolder() {
    if (const Path home = EnvironmentValue("HOME"); home.is_absolute()) {
        return home;
    }
    // Without a home in the environment, the account's: a folder relative to wherever the game was started would give
    // a new player for each.
    const long bound = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bound > 0 ? static_cast<std::size_t>(bound) : 1 << 14);
    passwd entry = {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        Path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    throw IoException(
        "Can't find the home folder: HOME names no full path and the account names none; give the data "
        "folder with --data-dir");
}

Path UserDataFolder(std::string_view applicationName) {
    const Path configured = EnvironmentValue("XDG_DATA_HOME");
    return (configured.is_absolute() ? configured : UserHomeFolder() / ".local/share") / applicationName;
}

Device& CurrentDevice() {
    return Engine::Current().Get<Device>();
}

void InstallDevice(Engine& engine) {
    const auto& device = engine.Install<Device>(engine);
    auto& preferences = engine.Install<Preferences>(device.persistentDataPath() / "preferences.json");
    engine.AddPauseHook([&preferences](bool) { preferences.Save(); });
    engine.AddShutdownHook([&preferences] { preferences.Save(); });
}

}  // namespace platform
