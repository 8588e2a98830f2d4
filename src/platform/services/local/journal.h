// What a local service has done: a file of JSON records, one a line, that forgets its older half when it grows large.
// One record is bounded far below that half, so that none can make the journal forget all that came before it.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/json.h"

namespace platform {

/// The causes that journals have warned of, so that one fault that stops several, as a data folder that takes no
/// writes, is told once.
class CausesTold {
public:
    /// Whether `cause` is told for the first time.
    bool IsNew(const std::string& cause);

private:
    std::mutex _mutex;
    std::set<std::string, std::less<>> _causes;
};

class Journal {
public:
    static constexpr std::uint64_t kMaxBytes = 512 << 10;
    /// The most that the line of one record holds: a longer one has its texts cut, each with its length told.
    static constexpr std::size_t kMaxRecordBytes = 16 << 10;

    /// The journals that share `told` warn once of each cause.
    explicit Journal(Path file, CausesTold* told = nullptr) : _file(std::move(file)), _told(told) {}

    /// Never throws: a journal that cannot be read or written warns once and stays as it is, and one damaged as a
    /// whole starts anew.
    void Append(const Json& record);
    /// The line that `record` is written as, at most `kMaxRecordBytes` long.
    static std::string LineOf(const Json& record);
    /// Oldest first, those of earlier runs too. Damaged lines are skipped; a journal that cannot be read has none.
    std::vector<Json> Read() const;

private:
    std::string ReadText() const;

    Path _file;
    CausesTold* _told;
    bool _isOpen = false;
    bool _isBroken = false;
};

}  // namespace platform
