// A temporary list for code that runs every frame.
#pragma once

#include <cstddef>
#include <vector>

namespace calverin {

/// A vector that starts empty on memory that an earlier buffer of its element type has left, and leaves its own to the
/// next one. For local variables, on the main thread.
template <class T>
class Buffer : public std::vector<T> {
public:
    /// The most lists that are kept for each element type.
    static constexpr std::size_t kCapacity = 10;

    Buffer() {
        if (!_buffers.empty()) {
            this->swap(_buffers.back());
            _buffers.pop_back();
        }
    }

    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ~Buffer() {
        this->clear();
        if (_buffers.size() < kCapacity) {
            _buffers.emplace_back().swap(*this);
        }
    }

private:
    static inline std::vector<std::vector<T>> _buffers;
};

}  // namespace calverin
