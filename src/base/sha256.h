// SHA-256, for telling whether the bytes at hand are the ones that were published.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace platform {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    void Update(std::string_view bytes);
    /// Once; the object is spent afterwards.
    Digest Finish();

    /// The digest in 64 lower-case hexadecimal digits.
    static std::string Hex(const Digest& digest);
    static std::string HexOf(std::string_view bytes);
    /// Reads the plain file in blocks, as `ReadPlainFile` does, never waiting on what is none. Throws `FileException`,
    /// also when nothing lies at `path`, and `DamagedFileException` for something that is no plain file.
    static std::string HexOfFile(const Path& path);
    /// Reads the opened file from its start, whatever its path names now; none when it is larger than `maxBytes`, or
    /// grows past it while it is read, and it is read no further. Throws `FileException`.
    static std::optional<std::string> HexOfFile(const ReadableFile& file, std::uint64_t maxBytes);

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> _state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> _block = {};
    std::size_t _blockSize = 0;
    std::uint64_t _length = 0;
};

}  // namespace platform
