#include "core/models/save_record.h"

#include <algorithm>

#include "base/json.h"
#include "core/log.h"

namespace calverin {

std::string SaveRecordUtil::GetValueForSave(DateTime value) {
    return std::min(value, DateTime::LastWritable()).ToString();
}

std::string SaveRecordUtil::GetValueForSave(const std::vector<int>& values) {
    return Join(values, ",");
}

std::string SaveRecordUtil::GetValueForSave(const std::vector<std::string>& values) {
    return Json::Record({{"data", Json::Array({values.begin(), values.end()})}}).ToString();
}

void SaveRecordUtil::Read(std::string_view text, bool& value) {
    const std::string word = ToLower(Trim(text));
    const bool isFlag = word == "true" || word == "false";
    value = Accept(isFlag ? std::optional(word == "true") : std::nullopt, text, "flag");
}

void SaveRecordUtil::Read(std::string_view text, float& value) {
    const std::string withoutGroupSeparators = ReplaceAll(text, ",", "");
    value = Accept(ParseNumber<float>(withoutGroupSeparators), text, "number");
}

void SaveRecordUtil::Read(std::string_view text, DateTime& value) {
    std::string date = ReplaceAll(Trim(text), "T", " ");
    if (date.find(' ') == std::string::npos) {
        date += " 00:00:00";
    }
    // A year of more than four digits.
    const std::size_t yearDigits = date.find('-');
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (yearDigits > 4 && yearDigits != std::string::npos && date.size() == yearDigits + 15 &&
        std::all_of(date.begin(), date.begin() + static_cast<std::ptrdiff_t>(yearDigits), isDigit) &&
        DateTime::Parse("2000" + date.substr(yearDigits))) {
        value = DateTime::LastWritable();
        return;
    }
    value = Accept(DateTime::Parse(date), text, "date");
}

void SaveRecordUtil::Read(std::string_view text, std::vector<int>& values) {
    if (text.empty()) {
        return;
    }
    try {
        for (const std::string_view piece : Split(text, ',')) {
            values.push_back(ParseValue<int>(piece));
        }
    } catch (const FormatException& failure) {
        ULog::Error(Concat("StringToIntArray parse error. Value: ", text, ", exception: ", failure));
        values.clear();
    }
}

void SaveRecordUtil::Read(std::string_view text, std::vector<std::string>& values) {
    if (text.empty()) {
        return;
    }
    const Json json = Json::Parse(text);
    for (const Json& item : json["data"].items()) {
        values.push_back(item.AsString());
    }
}

std::int64_t SaveRecordUtil::ReadEnum(std::string_view text, const EnumTable& table) {
    const std::string name = ToLower(Trim(text));
    for (const EnumTable::Member& member : table.members()) {
        if (ToLower(member.name) == name) {
            return member.value;
        }
    }
    // A number that no member has is another enumeration's value, or damage.
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
    return Accept(number && table.Find(*number) ? number : std::nullopt, text, table.name());
}

std::vector<KeyValueData> SaveRecordData::GetKeyValueRecords() const {
    std::vector<KeyValueData> records;
    for (const SaveProperty& property : properties()) {
        records.push_back({std::string(property.name), property.write(*this)});
    }
    return records;
}

KeyValueData SaveRecordData::GetKeyValue(std::string_view key) const {
    const SaveProperty* property = FindProperty(RequireNotEmpty(key, "key"));
    if (!property) {
        throw ArgumentOutOfRangeException("key", Concat("Field with name '", key, "' is not found."));
    }
    return {std::string(key), property->write(*this)};
}

void SaveRecordData::RestoreDataByKeyValueRecords(const std::vector<KeyValueData>& records) {
    for (const KeyValueData& record : records) {
        if (const SaveProperty* property = FindProperty(record.key)) {
            property->read(*this, *property, record.value);
        }
    }
}

const SaveProperty* SaveRecordData::FindProperty(std::string_view name) const {
    for (const SaveProperty& property : properties()) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

}  // namespace calverin
