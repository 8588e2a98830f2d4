/*
 * Holds typed values by key in memory and writes them to one JSON file as a whole. The constructor
 * loads the file, the setters change only memory, and `Save` writes when the values differ from
 * `_savedValues`, which match the last load or successful save. A file that cannot be read or
 * written is logged, and the game goes on with the values in memory.
 */
#include "platform/device/preferences.h"

#include "base/console.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/host/engine.h"

namespace platform {

Preferences::Preferences(Path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const DamagedFileException& failure) {
        Console::Warning("The preferences are damaged and start empty: " + failure.message());
        // `Load` sets values one by one, so those read before the damage was met are dropped too.
        _values.clear();
    } catch (const IoException&) {
        Console::Warning("The preferences cannot be read: they start empty and are left as they are: " +
                         LocalFault::DescriptionOf(std::current_exception(), LocalFault::Use::Read));
        _values.clear();
        // The file may hold good values that could not be read, so from here on `Save` never
        // writes over it.
        _isLeftAlone = true;
        _saveFault = LocalFault::Of(std::current_exception(), LocalFault::Use::Read);
    } catch (const Exception& failure) {
        Console::Warning("The preferences are unreadable and start empty: " + failure.message());
        _values.clear();
    }
    // An empty start counts as saved too, so a damaged file stays on disk until a value is set and
    // saved.
    _savedValues = _values;
}

// A missing key and a value of another type both give zero or an empty string: the int 5 read as a
// float gives 0, without conversion.
template <class T>
T Preferences::Get(std::string_view key) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

std::int32_t Preferences::GetInt(std::string_view key) const {
    return Get<std::int32_t>(key);
}

float Preferences::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

std::string Preferences::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    _values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    _values.clear();
}

void Preferences::Load() {
    const std::optional<std::string> text = ReadPlainFile(_file, kMaxBytes);
    if (!text) {
        return;
    }
    const Json record = Json::Parse(*text);
    for (const auto& [key, value] : record.members()) {
        if (value.isString()) {
            SetString(key, value.AsString());
        } else if (value.isRecord()) {
            // A record stands for a float written as text, as in {"float": "1.5"}, which keeps it
            // apart from an int.
            const std::string& text = value["float"].AsString();
            const std::optional<float> number = ParseNumber<float>(text);
            if (!number) {
                throw FormatException(Concat("The value of ", key, " is no number: ", text));
            }
            SetFloat(key, *number);
        } else {
            SetInt(key, value.AsInt());
        }
    }
}

void Preferences::Save() {
    if (_isLeftAlone || _values == _savedValues) {
        return;
    }
    Json record = Json::Record();
    for (const auto& [key, value] : _values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            record.Set(key, *text);
        } else if (const auto* number = std::get_if<float>(&value)) {
            // As text, since JSON has no infinity and cannot tell 1.0 from 1.
            record.Set(key, Json::Record({{"float", NumberText(*number)}}));
        } else {
            record.Set(key, std::get<std::int32_t>(value));
        }
    }
    try {
        WriteFile(_file, record.ToString(), Durability::Disk);
        // Only a finished write counts: after a failed one the values still differ, so the next
        // `Save` tries again.
        _savedValues = _values;
        _saveFault = {};
        // Forgotten, so that the same failure is logged anew if it returns after a good save.
        _lastFailure.clear();
    } catch (const IoException& failure) {
        // Whatever keeps the file from being written is for the player to mend; the game tells them. Each save until
        // then fails alike, and is logged only when the cause is another.
        const LocalFault before = std::exchange(_saveFault, LocalFault::OfFilePlace(_file));
        // `NotAFile` at the file's own place comes first; otherwise the fault is taken from the
        // exception, which `current_exception` gives only while it is being handled.
        if (_saveFault.kind != LocalFault::Kind::NotAFile) {
            _saveFault = LocalFault::Of(std::current_exception(), LocalFault::Use::Write);
        }
        // A fault is told as every file's is, by what keeps the file, rather than by what the system said of it.
        const std::string cause = _saveFault ? _saveFault.description() : failure.message();
        // The text is compared as well, since failures without a known fault differ only in their
        // message.
        const bool isAnotherCause = _saveFault != before || cause != _lastFailure;
        _lastFailure = cause;
        if (!isAnotherCause) {
            return;
        }
        if (_saveFault) {
            Console::Warning("The preferences were not saved: " + _lastFailure);
        } else {
            Console::Error("The preferences were not saved: " + _lastFailure);
        }
    }
}

Preferences& CurrentPreferences() {
    return Engine::Current().Get<Preferences>();
}

}  // namespace platform
