#include "platform/audio/audio_clip.h"

namespace platform {

AudioClip::AudioClip(std::string fileBytes)
    : _bytes(std::make_shared<const std::string>(std::move(fileBytes))),
      _length(MediaStream(_bytes, MediaTrack::Audio).MeasureLength()) {}

Ref<AudioClip> AudioClip::Decode(const AssetFile& file) {
    return Make<AudioClip>(file.Read());
}

}  // namespace platform
