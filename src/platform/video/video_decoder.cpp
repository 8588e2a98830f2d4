/*
 * Decodes a video one picture ahead of the one being shown. The picture ahead tells when the next
 * change is due, and AdvanceTo moves it into the current place once its time has come. CopyPicture
 * converts the current one to RGBA at the size of the first picture. Time only runs forward here;
 * going back takes a new decoder.
 */
#include "platform/video/video_decoder.h"

#include <algorithm>

#include "base/exceptions.h"
#include "platform/render/bitmap.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

void RequirePlausible(int width, int height) {
    if (!Bitmap::IsPlausible({width, height})) {
        throw FormatException("The video's pictures are " + std::to_string(width) + "x" + std::to_string(height) +
                              " pixels, more than can be shown or none");
    }
}

/// Refuses a size that can't be shown before a picture of it is decoded, where the header tells it.
const AVFrame* FirstPicture(MediaStream& stream) {
    if (const auto [width, height] = stream.DeclaredPictureSize(); width != 0 || height != 0) {
        RequirePlausible(width, height);
    }
    const AVFrame* first = stream.NextFrame();
    if (!first) {
        throw FormatException("The video has no picture");
    }
    // Checked again on the decoded picture, since the header may give no size or a different one.
    RequirePlausible(first->width, first->height);
    return first;
}

}  // namespace

VideoDecoder::VideoDecoder(MediaBytes bytes)
    : _stream(std::move(bytes), MediaTrack::Video),
      _next(FirstPicture(_stream)),
      _width(_next->width),
      _height(_next->height) {
    // The first picture is due at its own time, so the loop runs at least once and CopyPicture has
    // a current picture from the start.
    AdvanceTo(_stream.TimeOf(*_next));
}

void VideoDecoder::AdvanceTo(double seconds) {
    // With pictures at 0, 0.04 and 0.08, asking for 0.05 ends with 0.04 current and 0.08 next.
    // After the last picture there is no next one, and the last stays current.
    while (IsNewPictureDue(seconds)) {
        _current.reset(av_frame_clone(_next));
        _next = nullptr;  // Stays so if decoding throws.
        _next = _stream.NextFrame();
    }
}

void VideoDecoder::CopyPicture(Bitmap& target) {
    // The call reuses or frees the context it is given, so ownership is released to it and the
    // result taken back.
    _converter.reset(sws_getCachedContext(_converter.release(), _current->width, _current->height,
                                          static_cast<AVPixelFormat>(_current->format), _width, _height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The converter writes whole machine words, so it needs rows that it has padded itself.
    const std::unique_ptr<AVFrame, Free> picture(av_frame_alloc());
    if (!_converter || sws_scale_frame(_converter.get(), picture.get(), _current.get()) < 0) {
        throw FormatException("Can't convert the picture");
    }
    // Rows may be padded beyond the width, which rules out copying the picture as one block.
    for (int y = 0; y < _height; ++y) {
        const std::uint8_t* row = picture->data[0] + std::ptrdiff_t{y} * picture->linesize[0];
        std::copy_n(reinterpret_cast<const Color32*>(row), _width, target.Row(y));
    }
}

void VideoDecoder::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void VideoDecoder::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

}  // namespace platform
