// Data that is stored as key/value text records, one for each property, and the text encoding of their values.
//
//   struct Purse : SaveRecordData {
//       int coins = 0;
//
//       std::span<const SaveProperty> properties() const override {
//           static constexpr SaveProperty table[] = {SaveProperty::Of<&Purse::coins>("coins")};
//           return table;
//       }
//   };
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/date_time.h"
#include "base/format.h"
#include "base/text.h"

namespace calverin {

struct KeyValueData {
    std::string key;
    std::string value;

    std::string ToString() const { return Concat("KeyValueData{key=", key, ", value=", value, "}"); }
    bool operator==(const KeyValueData&) const = default;
};

/// Stored saves depend on these forms. Dates are "yyyy-MM-dd HH:mm:ss", flags "True" and "False", enumerations go by
/// name (or by the number of a member, which is read too), integer lists are joined by commas, and text lists are the
/// member "data" of a JSON object. A date after the last that four digits of the year hold, which only a clock run past
/// it gives, is written as that last second, so that the save can always read what it holds; such a date that an
/// earlier build wrote reads so too.
class SaveRecordUtil {
public:
    SaveRecordUtil() = delete;

    template <class T>
    static std::string GetValueForSave(const T& value) {
        return ToText(value);
    }
    template <class T>
    static std::string GetValueForSave(const std::optional<T>& value) {
        return value ? GetValueForSave(*value) : "";
    }
    static std::string GetValueForSave(DateTime value);
    static std::string GetValueForSave(const std::vector<int>& values);
    static std::string GetValueForSave(const std::vector<std::string>& values);

    /// Throws `FormatException` for a malformed text, except that of an integer list, which is logged and reads as
    /// empty.
    template <class T>
    static T ParseValue(std::string_view text) {
        T value{};
        Read(text, value);
        return value;
    }

private:
    static void Read(std::string_view text, bool& value);
    static void Read(std::string_view text, float& value);
    static void Read(std::string_view text, DateTime& value);
    static void Read(std::string_view text, std::string& value) { value = text; }
    static void Read(std::string_view text, std::vector<int>& values);
    static void Read(std::string_view text, std::vector<std::string>& values);

    template <std::integral T>
    static void Read(std::string_view text, T& value) {
        value = Accept(ParseNumber<T>(text), text, "integer");
    }
    template <NamedEnum E>
    static void Read(std::string_view text, E& value) {
        value = static_cast<E>(ReadEnum(text, EnumTableOf(value)));
    }
    template <class T>
    static void Read(std::string_view text, std::optional<T>& value) {
        value = text.empty() ? std::nullopt : std::optional(ParseValue<T>(text));
    }

    static std::int64_t ReadEnum(std::string_view text, const EnumTable& table);

    template <class T>
    static T Accept(std::optional<T> value, std::string_view text, std::string_view kind) {
        if (!value) {
            throw FormatException(Concat("'", text, "' is not a valid ", kind, " value."));
        }
        return *value;
    }
};

class SaveRecordData;

struct SaveProperty {
    std::string_view name;
    std::string (*write)(const SaveRecordData& data);
    void (*read)(SaveRecordData& data, const SaveProperty& property, std::string_view text);
    /// The least number that the game stores for an integer property: a text of a smaller one is malformed.
    std::int64_t least = std::numeric_limits<std::int64_t>::min();

    /// For a public field of the data class.
    template <auto Field>
    static constexpr SaveProperty Of(std::string_view name) {
        return OfField<Field>(name, Field);
    }

    constexpr SaveProperty AtLeast(std::int64_t minimum) const {
        SaveProperty property = *this;
        property.least = minimum;
        return property;
    }

private:
    template <auto Field, class T, class Data>
    static constexpr SaveProperty OfField(std::string_view name, T Data::*) {
        return {name,
                [](const SaveRecordData& data) {
                    return SaveRecordUtil::GetValueForSave(static_cast<const Data&>(data).*Field);
                },
                [](SaveRecordData& data, const SaveProperty& property, std::string_view text) {
                    const T value = SaveRecordUtil::ParseValue<T>(text);
                    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                        if (value < property.least) {
                            throw FormatException(Concat("'", text, "' is less than ", property.least, ", the least ",
                                                         property.name, " value."));
                        }
                    }
                    static_cast<Data&>(data).*Field = value;
                }};
    }
};

class SaveRecordData {
public:
    virtual ~SaveRecordData() = default;

    /// What is saved, in order. A field that is not listed is neither written nor restored.
    virtual std::span<const SaveProperty> properties() const = 0;

    std::vector<KeyValueData> GetKeyValueRecords() const;
    /// Refuses a key that names no property.
    KeyValueData GetKeyValue(std::string_view key) const;

    /// Skips unknown keys, and leaves a property without a record as it is. When a malformed value throws, the records
    /// before it have been applied.
    void RestoreDataByKeyValueRecords(const std::vector<KeyValueData>& records);

    bool operator==(const SaveRecordData&) const = default;

private:
    const SaveProperty* FindProperty(std::string_view name) const;
};

}  // namespace calverin
