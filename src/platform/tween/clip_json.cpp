/*
 * Gives names their indices and refuses both repeated and unknown ones, so a bad reference fails
 * at lookup.
 */
#include "platform/tween/clip_json.h"

namespace platform {

void NameIndex::Declare(std::string_view name, size_t index) {
    // `emplace` keeps the first index when the name is taken.
    if (!_indices.emplace(name, index).second) {
        throw FormatException(Concat("The ", _kind, " \"", name, "\" is declared twice."));
    }
}

size_t NameIndex::operator[](std::string_view name) const {
    const auto found = _indices.find(name);
    if (found == _indices.end()) {
        throw FormatException(Concat("There is no ", _kind, " \"", name, "\"."));
    }
    return found->second;
}

}  // namespace platform
