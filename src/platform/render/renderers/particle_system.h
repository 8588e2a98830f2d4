// Sparks, dust and confetti: many short-lived copies of a sprite.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    /// Degrees, and degrees a second.
    float rotation;
    float spin;
    float startLifetime;
    float remainingLifetime;
    std::uint32_t spriteIndex;
};

/// Simulated headless too, since the game waits for particles to die, and with a generator of its own, so that effects
/// never disturb the game's random numbers. Deactivating it stops and clears it. A [min, max] field is drawn anew for
/// each particle; lengths are in the object's units and angles in degrees from its x axis.
class ParticleSystem final : public Renderer {
public:
    static void DescribeFields(FieldList& fields);

    /// These three also reach the active systems below this one. `Play` does nothing to one that is emitting.
    void Play();
    /// Stops emitting, and lets the living particles finish.
    void Stop();
    void Clear();

    bool isEmitting() const { return _isEmitting; }
    int maxParticles() const { return _maxParticles; }
    const std::vector<Particle>& particles() const { return _particles; }
    /// The seconds until the last living particle dies.
    float RemainingLifetime() const;

    void Draw(DrawList& list, const Camera& camera) override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void StartEmitting();
    void Move(float seconds);
    void EmitDuring(float seconds);
    void Emit(Vec2 worldOrigin);
    float RandomIn(Vec2 range);

    /// Each particle shows one of them, at random.
    std::vector<Ref<Sprite>> _sprites;
    BlendMode _blend = BlendMode::Normal;
    bool _playOnEnable = true;
    bool _looping = true;
    /// Whether particles stay behind when the object moves.
    bool _worldSpace = true;
    /// Seconds of one round of emission.
    float _duration = 1;
    int _maxParticles = 200;
    /// Particles at the start of each round, for each second, and for each world unit travelled.
    int _burst = 0;
    float _rate = 0;
    float _rateOverDistance = 0;
    /// Particles start in a box of this size around the object.
    Vec2 _area{0, 0};
    Vec2 _lifetime{1, 1};
    Vec2 _speed{0, 0};
    Vec2 _direction{0, 360};
    /// The width of the sprite.
    Vec2 _size{1, 1};
    Vec2 _rotation{0, 0};
    Vec2 _spin{0, 0};
    Vec2 _gravity{0, 0};
    /// The speed decays by e to this power each second.
    float _drag = 0;
    /// Evenly spaced stops over a particle's life.
    std::vector<Color> _colors;
    std::vector<float> _scales;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _roundTime = 0;
    /// The fraction of a particle that the rates have earned so far.
    float _owed = 0;
    /// None until the first frame of emission, so that placing a new system leaves no streak.
    std::optional<Vec2> _lastOrigin;
};

}  // namespace platform
