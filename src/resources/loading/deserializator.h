// Turns the bytes of a loaded file into the record that they hold. The level files' reader is one; it belongs to the
// running level, which binds it.
#pragma once

#include <string_view>

#include "core/result.h"

namespace calverin {

class IDeserializator : public virtual Object {
public:
    /// The record as task data. Throws `FormatException` for bytes that it cannot read.
    virtual ResultData Deserialize(std::string_view bytes) const = 0;
};

}  // namespace calverin
