// What a local service has done: a file of JSON records, one a line, that forgets its older half when it grows large.
#pragma once

#include <cstdint>
#include <vector>

#include "base/files.h"
#include "base/json.h"

namespace platform {

class Journal {
public:
    static constexpr std::uint64_t kMaxBytes = 512 << 10;

    explicit Journal(Path file) : _file(std::move(file)) {}

    /// Never throws: a journal that cannot be read or written warns once and stays as it is, and one damaged as a
    /// whole starts anew.
    void Append(const Json& record);
    /// Oldest first, those of earlier runs too. Damaged lines are skipped; a journal that cannot be read has none.
    std::vector<Json> Read() const;

private:
    std::string ReadText() const;

    Path _file;
    bool _isOpen = false;
    bool _isBroken = false;
};

}  // namespace platform
