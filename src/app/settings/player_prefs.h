// Small values by key that this device keeps across restarts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/storage/local_fault.h"

namespace calverin {

/// A key that is missing reads as zero or as the empty text. Each write is saved at once, as `Save` saves, so that a
/// kill right after it keeps it, and a fault that it meets is told as `TellFaultsWith` asks.
class IPlayerPrefs : public virtual Object {
public:
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Makes the changes durable now: those that a fault kept back from the writes, since every write saves itself.
    virtual void Save() = 0;
    /// What keeps the changes from being kept until the player mends it, such as a full disk, a folder that may not be
    /// written, a file that may not be read or a folder in the file's place. None while the saves get through.
    virtual platform::LocalFault saveFault() const = 0;
    /// `saveFault` once a run for each fault that arises: none when there is none, or when it has been taken since it
    /// arose.
    virtual platform::LocalFault TakeFaultToTell() = 0;
    /// From now on, each `Save` that meets a fault not yet taken hands it to `tell` at once, taken.
    virtual void TellFaultsWith(std::function<void(const platform::LocalFault&)> tell) = 0;
};

}  // namespace calverin
