// Decodes the sounds that are playing as they are needed, and adds them up for the sound device.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/media_stream.h"

struct SwrContext;

namespace platform {

/// Samples are 32-bit floats, left and right in turn.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
/// The sample rates that a voice takes. From a rate far below the mix's, one frame would become minutes of samples.
inline constexpr int kLowestSoundRate = 8000;
inline constexpr int kHighestSoundRate = 384000;

/// Throws `FormatException` for a decoded frame that a voice can't play.
void RequirePlayable(const AVFrame& frame);

/// One playing of one file. The main thread sets the controls; the device's thread does the rest.
class Voice {
public:
    struct Controls {
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    Voice(MediaBytes bytes, const Controls& controls);
    ~Voice();

    void SetControls(const Controls& controls);
    void Stop() { _isOver = true; }
    bool isOver() const { return _isOver; }

    /// Adds the next samples to `output`. Damaged data ends the voice.
    void AddTo(std::span<float> output);

private:
    struct FreeResampler {
        void operator()(SwrContext* resampler) const;
    };

    bool DecodeMore();
    void Resample(const AVFrame& frame);

    MediaBytes _bytes;
    std::atomic<float> _gain;
    std::atomic<bool> _loop;
    std::atomic<bool> _paused;
    std::atomic<bool> _isOver = false;

    std::optional<MediaStream> _stream;
    std::unique_ptr<SwrContext, FreeResampler> _resampler;
    std::vector<float> _decoded;
    /// The gain that the last block ended with: a change is spread over a block, or it would click.
    float _heardGain;
};

class Mixer {
public:
    /// Plays `voice` until it is over.
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `output`; called on the device's thread.
    void Mix(std::span<float> output);

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _added;
    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace platform
