#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include "base/console.h"
#include "base/format.h"
#include "platform/audio/audio_source.h"
#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {
namespace {

extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

/// The sound library of Linux writes every step of a failed search for a device to the error stream, some ten lines
/// before SDL says in one that there is none. It is told to keep quiet, once, before SDL opens it. The library stays
/// loaded for the life of the process, so that its handler does too.
void QuietenAlsa() {
    [[maybe_unused]] static void* const library = [] {
        void* const loaded = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (loaded) {
            if (const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(loaded, "snd_lib_error_set_handler"))) {
                set(&IgnoreAlsaError);
            }
        }
        return loaded;
    }();
}

}  // namespace

AudioOutput::~AudioOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<Voice> AudioOutput::Play(const MediaBytes& sound, const Voice::Controls& controls) {
    if (!_isSilent && _device == 0) {
        _isSilent = !Open();
    }
    if (_isSilent) {
        return nullptr;
    }
    auto voice = std::make_shared<Voice>(sound, controls);
    _mixer.Add(voice);
    return voice;
}

bool AudioOutput::Open() {
    constexpr Uint16 kBlockFrames = 1024;
    SDL_AudioSpec format{};
    format.freq = kMixRate;
    format.format = AUDIO_F32SYS;
    format.channels = kMixChannels;
    format.samples = kBlockFrames;
    format.userdata = &_mixer;
    format.callback = [](void* mixer, Uint8* block, int size) {
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(block), size / sizeof(float)});
    };

    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _device = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (_device == 0) {
        Console::Warning(Concat("There will be no sound: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void InstallAudio(Engine& engine) {
    engine.Install<AudioOutput>(engine.isHeadless());
    engine.behaviours().Add<AudioSource>("AudioSource");
}

}  // namespace platform
