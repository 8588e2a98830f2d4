// Any bytes, as a sound in a bundle, must give a clip of a length that ends, or a `FormatException`. A voice must then
// play it, once and looping, as the sound device's thread does, until it is over or for a few seconds.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/console.h"
#include "base/exceptions.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

using namespace platform;

namespace {

constexpr int kBlockSamples = 2048 * kMixChannels;
constexpr int kMostBlocks = 128;

void Play(const AudioClip& clip, bool loop) {
    Voice voice(clip.bytes(), {.loop = loop});
    std::vector<float> block(kBlockSamples);
    for (int count = 0; count < kMostBlocks && !voice.isOver(); ++count) {
        voice.AddTo(block);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<AudioClip> clip;
    try {
        clip = Make<AudioClip>(std::string(data, size));
    } catch (const FormatException&) {
        return 0;
    }
    // A sound that the game waits for must end.
    if (!std::isfinite(clip->length()) || clip->length() < 0) {
        std::abort();
    }
    Play(*clip, false);
    Play(*clip, true);
    return 0;
}
