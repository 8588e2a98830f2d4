// The level file: one MS-NRBF object graph whose root is a `LevelData`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "match3/level/level_data.h"
#include "resources/loading/deserializator.h"

namespace calverin {

class SimpleBinaryFormatter {
public:
    /// Far more than any level file, in either of its forms: a larger one that a user names is refused unread.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 24;

    /// Any input gives a record or a `FormatException`. Members are matched by name; one that is missing stays at
    /// zero, and an absent array reads as an empty one, while a name recorded twice or a number that no value of its
    /// enumeration has is refused. Whether the record makes a playable board is not judged here.
    static LevelData Deserialize(std::string_view bytes);

    static std::string Serialize(const LevelData& level);
};

/// The reader of level files as the resources' parse task takes it; its data is the `LevelData`.
class LevelFileDeserializator final : public IDeserializator {
public:
    ResultData Deserialize(std::string_view bytes) const override { return SimpleBinaryFormatter::Deserialize(bytes); }
};

}  // namespace calverin
