// Reads a localisation file: lines of key=value, with blank lines and comments ("#", "//") between them.
//
// A key is a Latin letter or "_" followed by letters, digits and "_". The value is all that follows the first "=", and
// in it "\n" stands for a line feed.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"

namespace calverin {

class LocalizationParser {
public:
    using KeyValueHandler = Delegate<void(std::string_view key, std::string value)>;
    using RawLineHandler = Delegate<void(std::string_view line)>;

    /// Throws `ArgumentException` at the first bad line, when those before it have reached the handlers.
    static void Parse(std::string_view content, const KeyValueHandler& keyValueHandler,
                      const RawLineHandler& rawLineHandler = nullptr, bool allowEmpty = false);
};

}  // namespace calverin
