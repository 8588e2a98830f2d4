// The sound device, opened when the first sound is played.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/mixer.h"

namespace platform {

class Engine;

class AudioOutput {
public:
    /// A silent output never opens a device.
    explicit AudioOutput(bool isSilent) : _isSilent(isSilent) {}
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Null when nothing can be heard.
    std::shared_ptr<Voice> Play(const MediaBytes& sound, const Voice::Controls& controls);

private:
    bool Open();

    bool _isSilent;
    Mixer _mixer;
    std::uint32_t _device = 0;
};

void InstallAudio(Engine& engine);

}  // namespace platform
