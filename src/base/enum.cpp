#include "base/enum.h"

#include <algorithm>

#include "base/text.h"

namespace platform {
namespace {

std::int64_t EvaluateEnumValue(std::string_view expression) {
    if (const std::size_t shift = expression.find("<<"); shift != std::string_view::npos) {
        const auto bits = static_cast<std::uint64_t>(EvaluateEnumValue(expression.substr(0, shift)));
        return static_cast<std::int64_t>(bits << EvaluateEnumValue(expression.substr(shift + 2)));
    }
    return std::stoll(std::string(expression), nullptr, 0);
}

}  // namespace

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : _name(name) {
    std::int64_t value = -1;
    for (const std::string_view item : Split(declaration, ',', SplitMode::SkipEmpty)) {
        const std::size_t equals = item.find('=');
        value = equals == std::string_view::npos ? value + 1 : EvaluateEnumValue(item.substr(equals + 1));
        _members.push_back({Trim(item.substr(0, equals)), value});
    }
}

const EnumTable::Member* EnumTable::Find(std::int64_t value) const {
    const auto found =
        std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.value == value; });
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.name == name; });
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(std::int64_t value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

}  // namespace platform
