/*
 * Sound is decoded only as the device asks for it: `Mix` clears the block and has each voice add
 * its samples. A voice converts frames from its `MediaStream` to the mix's rate and channels and
 * queues them in `_decoded` until a block takes them. New voices wait in `_added` under the mutex,
 * while a voice's controls and its end cross threads as atomics.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "base/exceptions.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace platform {

void RequirePlayable(const AVFrame& frame) {
    if (frame.sample_rate < kLowestSoundRate || frame.sample_rate > kHighestSoundRate) {
        throw FormatException("The sound's rate is out of range: " + std::to_string(frame.sample_rate));
    }
    if (frame.ch_layout.nb_channels < 1) {
        throw FormatException("The sound has no channels");
    }
}

Voice::Voice(MediaBytes bytes, const Controls& controls) : _bytes(std::move(bytes)), _heardGain(controls.gain) {
    SetControls(controls);
}

Voice::~Voice() = default;

void Voice::SetControls(const Controls& controls) {
    _gain = controls.gain;
    _loop = controls.loop;
    _paused = controls.paused;
}

void Voice::AddTo(std::span<float> output) {
    if (_paused || _isOver) {
        return;
    }
    try {
        while (_decoded.size() < output.size() && !_isOver) {
            if (!DecodeMore()) {
                // The stream ends only while less than a block is queued, so the sound's tail
                // still goes out whole below.
                Stop();
            }
        }
    } catch (const FormatException&) {
        Stop();
    }

    // Read once, so that the slope and the gain kept for the next block agree even if the main
    // thread changes it meanwhile. From 0 to 1 over four samples, the factors are 0, 0.25, 0.5 and
    // 0.75, and the next block starts at 1.
    const float gain = _gain;
    const float gainStep = (gain - _heardGain) / static_cast<float>(output.size());
    const std::size_t count = std::min(_decoded.size(), output.size());
    for (std::size_t i = 0; i < count; ++i) {
        output[i] += _decoded[i] * (_heardGain + gainStep * static_cast<float>(i));
    }
    _heardGain = gain;
    // What the block did not take stays for the next: of 2304 decoded floats, a block of 1024
    // leaves 1280.
    _decoded.erase(_decoded.begin(), _decoded.begin() + static_cast<std::ptrdiff_t>(count));
}

bool Voice::DecodeMore() {
    const AVFrame* frame = _stream ? _stream->NextFrame() : nullptr;
    if (!frame && (!_stream || _loop)) {
        // Opening the file again, unlike seeking, drops the encoder's lead-in again, so a loop has no gap.
        _stream.emplace(_bytes, MediaTrack::Audio);
        // Null here means that a newly opened file has no frame at all, which ends a looping voice
        // instead of reopening it forever.
        frame = _stream->NextFrame();
    }
    if (frame) {
        Resample(*frame);
    }
    return frame != nullptr;
}

void Voice::Resample(const AVFrame& frame) {
    RequirePlayable(frame);
    if (!_resampler) {
        _resampler.reset(swr_alloc());
    }
    const auto freeFrame = [](AVFrame* unused) { av_frame_free(&unused); };
    const std::unique_ptr<AVFrame, decltype(freeFrame)> converted(av_frame_alloc(), freeFrame);
    av_channel_layout_default(&converted->ch_layout, kMixChannels);
    converted->sample_rate = kMixRate;
    converted->format = AV_SAMPLE_FMT_FLT;

    // A plain WAV file counts its channels without naming them.
    const std::unique_ptr<AVFrame, decltype(freeFrame)> source(av_frame_clone(&frame), freeFrame);
    // The layout is set on a clone, which shares the samples, since the frame itself belongs to
    // the stream.
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&source->ch_layout, frame.ch_layout.nb_channels);
    }
    if (swr_convert_frame(_resampler.get(), converted.get(), source.get()) < 0) {
        throw FormatException("Can't convert the sound");
    }
    // `nb_samples` counts for each channel: 1024 of them are 2048 floats, interleaved in
    // `data[0]`.
    const auto* samples = reinterpret_cast<const float*>(converted->data[0]);
    _decoded.insert(_decoded.end(), samples, samples + std::ptrdiff_t{converted->nb_samples} * kMixChannels);
}

void Voice::FreeResampler::operator()(SwrContext* resampler) const {
    swr_free(&resampler);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_mutex);
    _added.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> output) {
    {
        // Held only for the handover, so `Add` never waits for decoding.
        const std::lock_guard lock(_mutex);
        _voices.insert(_voices.end(), _added.begin(), _added.end());
        _added.clear();
    }
    std::fill(output.begin(), output.end(), 0.0f);
    for (const auto& voice : _voices) {
        voice->AddTo(output);
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->isOver(); });
    for (float& sample : output) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace platform
