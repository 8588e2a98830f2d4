#include "platform/audio/audio_clip.h"

#include "base/exceptions.h"
#include "platform/audio/mixer.h"

namespace platform {
namespace {

/// A loop starts its file anew at each round, which for a shorter sound would take the mixer longer than the sound
/// lasts.
constexpr double kShortestSoundSeconds = 0.005;

/// Its first frame is decoded, so that a file that the mixer could not play is refused here, and not heard as silence.
double MeasurePlayableSound(const MediaBytes& bytes) {
    MediaStream stream(bytes, MediaTrack::Audio);
    const AVFrame* first = stream.NextFrame();
    if (!first) {
        throw FormatException("The file holds no sound");
    }
    RequirePlayable(*first);
    const double length = MediaStream(bytes, MediaTrack::Audio).MeasureLength();
    if (length < kShortestSoundSeconds) {
        throw FormatException("The sound is too short to be heard");
    }
    return length;
}

}  // namespace

AudioClip::AudioClip(std::string fileBytes)
    : _bytes(std::make_shared<const std::string>(std::move(fileBytes))), _length(MeasurePlayableSound(_bytes)) {}

Ref<AudioClip> AudioClip::Decode(const AssetFile& file) {
    return Make<AudioClip>(file.Read());
}

}  // namespace platform
