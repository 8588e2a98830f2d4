// Small values by key that this device keeps across restarts.
#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/storage/local_fault.h"

namespace calverin {

/// A key that is missing reads as zero or as the empty text.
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

    /// Makes the changes durable now; otherwise they are at the next pause or at the end.
    virtual void Save() = 0;
    /// What stood in the place of the preferences' file when the last save failed for it, such as a folder: the
    /// changes cannot be kept until it is moved away. None when the last save got through or failed otherwise.
    virtual platform::LocalFault saveFault() const = 0;
};

}  // namespace calverin
