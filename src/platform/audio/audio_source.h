// Plays one clip at a time. It stops when it is disabled or its object becomes inactive.
#pragma once

#include <memory>

#include "platform/scene/behaviour.h"

namespace platform {

class AudioClip;
class Playback;

class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    static void DescribeFields(FieldList& fields);

    const Ref<AudioClip>& clip() const { return _clip; }
    /// A source that is playing or paused stays so, at the start of the new clip; without a clip it stops.
    void setClip(Ref<AudioClip> clip);
    float volume() const { return _volume; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    bool mute() const { return _mute; }
    void setMute(bool mute);
    bool loop() const { return _loop; }
    void setLoop(bool loop);

    /// From the start. Does nothing without a clip, or while not active and enabled.
    void Play();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();

    /// False while paused, and from the moment that a clip without a loop has run out.
    bool isPlaying() const { return isUnderWay() && !_paused; }
    /// Seconds into the clip.
    double time() const;

private:
    void OnDisable() override { Stop(); }

    bool isUnderWay() const;
    void Restart();
    void SetPaused(bool paused);
    void ApplyControls();

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _mute = false;
    bool _loop = false;
    bool _paused = false;
    std::unique_ptr<Playback> _playback;
};

}  // namespace platform
