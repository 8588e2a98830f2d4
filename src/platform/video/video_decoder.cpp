#include "platform/video/video_decoder.h"

#include <cstring>

#include "base/exceptions.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace platform {

VideoDecoder::VideoDecoder(MediaBytes bytes)
    : _stream(std::move(bytes), MediaTrack::Video), _next(_stream.NextFrame()) {
    if (!_next) {
        throw FormatException("The video has no picture");
    }
    _width = _next->width;
    _height = _next->height;
    AdvanceTo(_stream.TimeOf(*_next));
}

bool VideoDecoder::AdvanceTo(double seconds) {
    bool isNew = false;
    while (_next && _stream.TimeOf(*_next) <= seconds) {
        _current.reset(av_frame_clone(_next));
        _next = nullptr;  // Stays so if decoding throws.
        _next = _stream.NextFrame();
        isNew = true;
    }
    return isNew;
}

void VideoDecoder::CopyPicture(std::span<std::uint8_t> pixels) {
    _converter.reset(sws_getCachedContext(_converter.release(), _current->width, _current->height,
                                          static_cast<AVPixelFormat>(_current->format), _width, _height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The converter writes whole machine words, so it needs rows that it has padded itself.
    const std::unique_ptr<AVFrame, Free> picture(av_frame_alloc());
    if (!_converter || sws_scale_frame(_converter.get(), picture.get(), _current.get()) < 0) {
        throw FormatException("Can't convert the picture");
    }
    const std::size_t rowBytes = pixels.size() / static_cast<std::size_t>(_height);
    for (std::ptrdiff_t row = 0; row < _height; ++row) {
        std::memcpy(pixels.data() + row * rowBytes, picture->data[0] + row * picture->linesize[0], rowBytes);
    }
}

void VideoDecoder::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void VideoDecoder::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

}  // namespace platform
