// Turns a video file into pictures, in order and only as far as they are asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/media_stream.h"

struct SwsContext;

namespace platform {

class VideoDecoder {
public:
    /// Decodes the first picture. Throws when there is none.
    explicit VideoDecoder(MediaBytes bytes);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Moves on to the picture that is due at `seconds`, and tells whether that is a new one. Throws on damaged data.
    bool AdvanceTo(double seconds);
    /// Writes the current picture as rows of RGBA pixels, top row first.
    void CopyPicture(std::span<std::uint8_t> pixels);

private:
    struct Free {
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };

    MediaStream _stream;
    const AVFrame* _next;
    std::unique_ptr<AVFrame, Free> _current;
    std::unique_ptr<SwsContext, Free> _converter;
    int _width = 0;
    int _height = 0;
};

}  // namespace platform
