// The moving of one answer's bytes, as far as libcurl is concerned.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/files.h"
#include "platform/storage/local_fault.h"

namespace platform {

/// Tells an answer that comes too slowly to be waited for: one that, at the rate of its last two minutes, would still
/// need more than ten. A slow answer that will end within that is left to end.
class ArrivalPace {
public:
    /// The span whose rate is judged; nothing is judged before the answer has been awaited so long.
    static constexpr double kJudgedSeconds = 120;
    /// The longest that the rest may still take.
    static constexpr double kLongestRestSeconds = 600;
    /// A longer gap between two looks is a time when the game did not run, nor read what came: the judging begins anew.
    static constexpr double kLongestGapSeconds = 10;

    /// Notes what has arrived by `now`, in seconds of the engine's real time.
    bool IsTooSlow(double now, std::uint64_t receivedBytes, std::uint64_t remainingBytes);

private:
    struct Sample {
        double seconds;
        std::uint64_t bytes;
    };
    /// About one a second, the oldest at least `kJudgedSeconds` old once there are that many.
    std::deque<Sample> _samples;
};

class Transfer {
public:
    /// Collects the answer in `partFile`, or in memory when that is empty. The file goes with the transfer.
    Transfer(const std::string& url, Path partFile, std::uint64_t maxBytes);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// The libcurl handle, whose private pointer is this transfer.
    void* handle() const { return _handle.get(); }

    /// Takes libcurl's result.
    void Finish(int result);
    /// Ends the transfer; the first reason stands.
    void Fail(std::string reason);
    bool isOver() const { return _isOver; }
    const std::string& failure() const { return _failure; }
    /// Set when the answer could not be stored, or when a file of this machine could not be read whole.
    const LocalFault& localFault() const { return _localFault; }

    /// Notes that bytes of the answer have arrived, which libcurl may keep to itself until a line of the head, or of
    /// a chunk's size, is whole.
    void Hear() { _lastHeard = std::chrono::steady_clock::now(); }
    /// How long ago something last arrived.
    std::chrono::steady_clock::duration silence() const { return std::chrono::steady_clock::now() - _lastHeard; }
    /// The size that the answer is expected to have, where it announces none; 0 when nothing is known of it.
    void setExpectedBytes(std::uint64_t bytes) { _expectedBytes = bytes; }
    std::uint64_t receivedBytes() const { return _receivedBytes; }
    /// From 0 to 1, and moving while bytes arrive: the share of the announced size, or, without one, of what has come
    /// and what is still to come.
    float progress() const;
    /// The rest of the announced size; of an answer that announces none, the rest of the expected size, or, past it
    /// or without one, as much as the slowest pace that is waited for brings in ten minutes.
    std::uint64_t remainingBytes() const;
    /// Fails the transfer when it comes too slowly to be waited for (`ArrivalPace`), by `now` in seconds of the
    /// engine's real time.
    void JudgePace(double now);
    int responseCode() const;

    std::string TakeBody() { return std::move(_body); }
    /// Gives the part file its final name, unless the transfer has failed or fails in this.
    void MoveTo(const Path& target);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    void Configure(const std::string& url);
    bool Store(std::string_view bytes);
    /// Fails for a size that is no plain number, or that differs from one the same answer has announced already.
    bool ReadHeader(std::string_view line);
    /// Fails for a write of `file`, the part file or its target, that did not succeed, with the system's reason.
    void FailToWrite(const std::string& what, std::error_code error, const Path& file);
    /// Fails a read of a file on this machine, which no retry mends: it is damaged, unless a fault is known already.
    void FailToRead(std::string reason);

    std::unique_ptr<void, void (*)(void*)> _handle;
    bool _isLocal;
    /// Of a local address.
    Path _file;
    Path _partFile;
    std::optional<WritableFile> _part;
    std::string _body;
    std::uint64_t _maxBytes;
    std::uint64_t _receivedBytes = 0;
    std::uint64_t _expectedBytes = 0;
    /// The size that the head of the current answer announces, as it stands.
    std::optional<std::string> _announcedSize;
    std::chrono::steady_clock::time_point _lastHeard = std::chrono::steady_clock::now();
    ArrivalPace _pace;
    bool _isOver = false;
    std::string _failure;
    LocalFault _localFault;
};

}  // namespace platform
