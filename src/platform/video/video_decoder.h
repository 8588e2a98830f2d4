// Turns a video file into pictures, in order and only as far as they are asked for.
#pragma once

#include <memory>

#include "platform/audio/media_stream.h"

struct SwsContext;

namespace platform {

class Bitmap;

class VideoDecoder {
public:
    /// Decodes the first picture. Throws when there is none, or its pictures are too large to be shown.
    explicit VideoDecoder(MediaBytes bytes);

    int width() const { return _width; }
    int height() const { return _height; }

    bool IsNewPictureDue(double seconds) const { return _next && _stream.TimeOf(*_next) <= seconds; }
    /// Moves on to the picture that is due at `seconds`. Throws on damaged data.
    void AdvanceTo(double seconds);
    /// `target` has the video's size.
    void CopyPicture(Bitmap& target);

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
