// Reads one track of a sound or video file that lies in memory, a frame at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace platform {

/// An encoded file, shared by all who play it.
using MediaBytes = std::shared_ptr<const std::string>;

enum class MediaTrack { Audio, Video };

class MediaStream {
public:
    /// Reads only the file's header. Throws unless it is an MP3, WAV, Ogg or MP4 file.
    MediaStream(MediaBytes bytes, MediaTrack track);
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;
    ~MediaStream();

    bool hasTrack() const { return _stream != nullptr; }
    /// The width and height of a video track's pictures as its header gives them; 0 where it gives none.
    std::pair<int, int> DeclaredPictureSize() const;

    /// The track's length in seconds, no more than its packets last, found without decoding. Uses the stream up.
    /// Throws when it can't be told.
    double MeasureLength();

    /// The next frame, valid until the next call; null at the end. Throws on damaged data.
    const AVFrame* NextFrame();
    /// When `frame` is due, in seconds from the start of the track.
    double TimeOf(const AVFrame& frame) const;

private:
    struct Free {
        void operator()(AVIOContext* io) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    static int ReadBytes(void* stream, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* stream, std::int64_t offset, int whence);

    void RequireTrack() const;
    void OpenCodec();
    bool ReadPacket();

    MediaBytes _bytes;
    std::size_t _position = 0;
    std::unique_ptr<AVIOContext, Free> _io;
    std::unique_ptr<AVFormatContext, Free> _format;
    std::unique_ptr<AVCodecContext, Free> _codec;
    std::unique_ptr<AVPacket, Free> _packet;
    std::unique_ptr<AVFrame, Free> _frame;
    AVStream* _stream = nullptr;
};

}  // namespace platform
