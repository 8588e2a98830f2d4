// Small values by key that survive a restart. The engine saves them when it pauses and when it shuts down.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/files.h"
#include "platform/storage/local_fault.h"

namespace platform {

class Preferences {
public:
    /// Far more than the game keeps: a larger file is damaged.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    /// A missing or damaged file reads as empty. So does one that cannot be read for another reason, such as its mode,
    /// and it is then left as it is: nothing is saved over it.
    explicit Preferences(Path file);

    // A key that is missing, or holds another type, reads as zero or as the empty text.
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    const Path& file() const { return _file; }

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the changes, all or none. A failure is logged, and they are written with the next save.
    void Save();
    /// What kept the changes from being kept: the fault of the last save that failed, such as a full disk, a folder
    /// that may not be written or a folder in the file's place, or a file that could not be read and so is left alone.
    /// None while the saves get through.
    const LocalFault& saveFault() const { return _saveFault; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view key) const;
    void Load();

    Path _file;
    Values _values;
    Values _savedValues;
    bool _isLeftAlone = false;
    LocalFault _saveFault;
    /// What the last save that failed was told with, until one succeeds.
    std::string _lastFailure;
};

/// The running engine's preferences.
Preferences& CurrentPreferences();

}  // namespace platform
