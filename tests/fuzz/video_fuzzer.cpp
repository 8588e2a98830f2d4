// Any bytes, as the intro video, must give a length that ends and pictures of a size that can be shown, or a
// `FormatException`. Its pictures must then be decoded, in turn and as they come due, until the video's end.
#include <cmath>
#include <cstdlib>

#include "base/console.h"
#include "base/exceptions.h"
#include "platform/render/bitmap.h"
#include "platform/video/video_decoder.h"

using namespace platform;

namespace {

/// A picture a frame, as the game draws them.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostFrames = 600;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto bytes = std::make_shared<const std::string>(data, size);
    try {
        const double length = MediaStream(bytes, MediaTrack::Video).MeasureLength();
        // The intro is waited for until its end.
        if (!std::isfinite(length) || length < 0) {
            std::abort();
        }
        VideoDecoder decoder(bytes);
        if (!Bitmap::IsPlausible({decoder.width(), decoder.height()})) {
            std::abort();
        }
        Bitmap picture({decoder.width(), decoder.height()});
        for (int frame = 0; frame < kMostFrames && frame * kFrameSeconds <= length; ++frame) {
            decoder.AdvanceTo(frame * kFrameSeconds);
            decoder.CopyPicture(picture);
        }
    } catch (const FormatException&) {
    }
    return 0;
}
