// Reads a localisation file: lines of key=value, with blank lines and comments ("#", "//") between them.
//
// A key is a Latin letter or "_" followed by letters, digits and "_". The value is all that follows the first "=", and
// in it "\n" stands for a line feed.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"

namespace calverin {

/// The last line of every file of texts that the content build writes holds the number of texts before it under this
/// key, so that a file cut short anywhere, even at the end of a line, is known to be so.
inline constexpr std::string_view kTextCountKey = "_texts_in_file";

class LocalizationParser {
public:
    using KeyValueHandler = Delegate<void(std::string_view key, std::string value)>;
    using RawLineHandler = Delegate<void(std::string_view line)>;

    /// Throws `ArgumentException` at the first bad line, when those before it have reached the handlers.
    static void Parse(std::string_view content, const KeyValueHandler& keyValueHandler,
                      const RawLineHandler& rawLineHandler = nullptr, bool allowEmpty = false);
};

}  // namespace calverin
