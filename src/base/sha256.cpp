/*
 * Computes SHA-256 over bytes that arrive in pieces of any size. `Update` gathers them into
 * 64-byte blocks and hands each full one to `Compress`, which folds it into the eight-word state.
 * `Finish` sends the padding and the message length through `Update` as well, then reads the
 * digest out of the state. `HexOf` and both `HexOfFile` overloads run this sequence on a hasher of
 * their own.
 */
#include "base/sha256.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace platform {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `bits` must lie between 1 and 31: at 0 the left shift would be by 32, which is undefined for
// this type.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

}  // namespace

void Sha256::Update(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t size = bytes.size();
    _length += size;
    // A block begun by an earlier call is filled first, so the digest does not depend on how the
    // message was split. With 40 bytes held and 100 arriving, 24 complete the block, 64 are
    // compressed straight from the input and 12 are kept.
    if (_blockSize > 0) {
        const std::size_t taken = std::min(size, _block.size() - _blockSize);
        std::memcpy(_block.data() + _blockSize, data, taken);
        _blockSize += taken;
        data += taken;
        size -= taken;
        if (_blockSize < _block.size()) {
            return;
        }
        Compress(_block.data());
        _blockSize = 0;
    }
    for (; size >= _block.size(); data += _block.size(), size -= _block.size()) {
        Compress(data);
    }
    std::memcpy(_block.data(), data, size);
    _blockSize = size;
}

Sha256::Digest Sha256::Finish() {
    // Taken before the padding goes in, because `Update` counts the padding in `_length` too.
    const std::uint64_t bits = _length * 8;
    // One 0x80 byte, then zeros. With 3 bytes pending 53 of these are sent; with 60 pending there
    // is no room for the length, so 60 are sent and run into a second block. The longest case, 56
    // pending, takes all 64.
    static constexpr std::array<char, 64> kPadding = {'\x80'};
    // The padding ends the message in a block that leaves 8 bytes for its length.
    Update({kPadding.data(), (_blockSize < 56 ? 56 : 120) - _blockSize});
    std::array<char, 8> length{};
    for (int i = 0; i < 8; ++i) {
        length[i] = static_cast<char>(bits >> (56 - 8 * i));
    }
    // These bytes, highest first, fill the block exactly, so `Update` compresses it and the state
    // is final.
    Update({length.data(), length.size()});

    Digest digest{};
    for (std::size_t word = 0; word < _state.size(); ++word) {
        for (int i = 0; i < 4; ++i) {
            digest[word * 4 + i] = static_cast<std::uint8_t>(_state[word] >> (24 - 8 * i));
        }
    }
    return digest;
}

void Sha256::Compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> schedule{};
    // Words are big-endian whatever the machine: 61 62 63 80 becomes 0x61626380.
    for (int i = 0; i < 16; ++i) {
        schedule[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                      std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            RotateRight(schedule[i - 15], 7) ^ RotateRight(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(schedule[i - 2], 17) ^ RotateRight(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    // A copy, since the old state must survive the rounds to be added to their result.
    auto [a, b, c, d, e, f, g, h] = _state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        // Sums wrap modulo 2^32, as the algorithm requires.
        const std::uint32_t first = h + s1 + choice + kRoundConstants[i] + schedule[i];
        const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t second = s0 + majority;
        // Shifted from the last letter back, so that each takes its neighbour's value from before
        // this round.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    const std::array<std::uint32_t, 8> added = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < _state.size(); ++i) {
        _state[i] += added[i];
    }
}

std::string Sha256::Hex(const Digest& digest) {
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        fmt::format_to(std::back_inserter(text), "{:02x}", byte);
    }
    return text;
}

std::string Sha256::HexOf(std::string_view bytes) {
    Sha256 sum;
    sum.Update(bytes);
    return Hex(sum.Finish());
}

std::string Sha256::HexOfFile(const Path& path) {
    Sha256 sum;
    constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();
    if (!ReadPlainFileInBlocks(path, kAnySize, [&sum](std::string_view block) { sum.Update(block); })) {
        throw FileError("read", path, ENOENT);
    }
    return Hex(sum.Finish());
}

std::optional<std::string> Sha256::HexOfFile(const ReadableFile& file, std::uint64_t maxBytes) {
    if (file.size() > maxBytes) {
        return std::nullopt;
    }
    Sha256 sum;
    std::array<char, 1 << 16> block{};
    std::uint64_t offset = 0;
    while (const std::size_t size = file.ReadAt(offset, block.data(), block.size())) {
        offset += size;
        // Checked before hashing: exactly `maxBytes` still passes, one byte more gives none.
        if (offset > maxBytes) {
            return std::nullopt;
        }
        sum.Update({block.data(), size});
    }
    return Hex(sum.Finish());
}

}  // namespace platform
