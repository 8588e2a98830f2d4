/*
 * Simulates particles on the CPU once a frame and draws each as a sprite. The late update first
 * moves and ages the living, then emits what the burst, the rate and the distance travelled have
 * earned. World-space particles take the object's transform once, at birth, while the others stay
 * in local space and take it at each drawing. Stopping ends only the emission; disabling also
 * removes the living.
 */
#include "platform/render/renderers/particle_system.h"

#include <cmath>

#include "platform/host/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/ramp.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

Vec2 UnitVectorAt(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

}  // namespace

void ParticleSystem::DescribeFields(FieldList& fields) {
    Renderer::DescribeFields(fields);
    fields.Add("sprites", &ParticleSystem::_sprites);
    fields.Add("blend", &ParticleSystem::_blend);
    fields.Add("playOnEnable", &ParticleSystem::_playOnEnable);
    fields.Add("looping", &ParticleSystem::_looping);
    fields.Add("worldSpace", &ParticleSystem::_worldSpace);
    fields.Add("duration", &ParticleSystem::_duration);
    fields.Add("maxParticles", &ParticleSystem::_maxParticles);
    fields.Add("burst", &ParticleSystem::_burst);
    fields.Add("rate", &ParticleSystem::_rate);
    fields.Add("rateOverDistance", &ParticleSystem::_rateOverDistance);
    fields.Add("area", &ParticleSystem::_area);
    fields.Add("lifetime", &ParticleSystem::_lifetime);
    fields.Add("speed", &ParticleSystem::_speed);
    fields.Add("direction", &ParticleSystem::_direction);
    fields.Add("size", &ParticleSystem::_size);
    fields.Add("rotation", &ParticleSystem::_rotation);
    fields.Add("spin", &ParticleSystem::_spin);
    fields.Add("gravity", &ParticleSystem::_gravity);
    fields.Add("drag", &ParticleSystem::_drag);
    fields.Add("colors", &ParticleSystem::_colors);
    fields.Add("scales", &ParticleSystem::_scales);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->StartEmitting();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
        // Without this, the next frame would still emit along the way travelled since the last one
        // before the clearing.
        system->_lastOrigin.reset();
    }
}

void ParticleSystem::OnAwake() {
    _random.seed(engine().Get<RenderSystem>().NextSeed());
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) {
        StartEmitting();
    }
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::StartEmitting() {
    if (!_isEmitting) {
        _isEmitting = true;
        _isBurstDue = true;
        _roundTime = 0;
        _owed = 0;
        _lastOrigin.reset();
    }
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = engine().time().deltaTime();
    // Moving comes before emitting, so that a new particle is first drawn where it started and
    // with its whole lifetime left.
    Move(seconds);
    if (_isEmitting) {
        EmitDuring(seconds);
    }
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes the decay independent of the frame rate: one step of 0.5 s keeps as
    // much speed as two of 0.25 s.
    const float speedKept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + _gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDuring(float seconds) {
    const Vec2 origin = object().position();
    // Stores the new origin and takes the old one; on the first frame both are the same, so no
    // distance counts.
    const Vec2 from = std::exchange(_lastOrigin, origin).value_or(origin);
    if (std::exchange(_isBurstDue, false)) {
        for (int i = 0; i < std::min(_burst, _maxParticles); ++i) {
            Emit(origin);
        }
    }

    // Carries the fraction over: at a rate of 10 and frames of 0.25 s, the first earns 2.5 and
    // emits 2, the second reaches 3 and emits 3. Whole particles beyond the maximum are forfeited,
    // not saved for later.
    _owed += _rate * seconds + _rateOverDistance * glm::distance(from, origin);
    const float count = std::min(std::floor(_owed), static_cast<float>(_maxParticles));
    _owed -= std::floor(_owed);
    // Spreads them over the frame's path, so that a fast object leaves no clumps: four land at
    // 0.25, 0.5, 0.75 and 1 of the way. With a count of zero the division is never reached.
    for (float i = 1; i <= count; ++i) {
        Emit(Lerp(from, origin, i / count));
    }

    _roundTime += seconds;
    if (_roundTime >= _duration) {
        // Keeps the excess so that rounds do not drift: with a duration of 1, a time of 1.25
        // starts the next round at 0.25.
        _roundTime -= _duration;
        _isEmitting = _looping;
        _isBurstDue = true;
    }
}

void ParticleSystem::Emit(Vec2 worldOrigin) {
    if (std::ssize(_particles) >= _maxParticles) {
        return;
    }
    Particle& particle = _particles.emplace_back();
    particle.position.x = _area.x * RandomIn({-0.5f, 0.5f});
    particle.position.y = _area.y * RandomIn({-0.5f, 0.5f});
    particle.velocity = UnitVectorAt(RandomIn(_direction));
    particle.velocity *= RandomIn(_speed);
    particle.size = RandomIn(_size);
    particle.rotation = RandomIn(_rotation);
    particle.spin = RandomIn(_spin);
    particle.startLifetime = particle.remainingLifetime = RandomIn(_lifetime);
    particle.spriteIndex = static_cast<std::uint32_t>(_random());

    if (_worldSpace) {
        Affine turn = localToWorld();
        // The origin passed in replaces the object's own, since it may lie back along the frame's
        // path; only turning and scaling remain.
        turn.origin = {0, 0};
        particle.position = worldOrigin + turn.Apply(particle.position);
        particle.velocity = turn.Apply(particle.velocity);
        particle.size *= glm::length(turn.xAxis);
    }
}

float ParticleSystem::RandomIn(Vec2 range) {
    // Equal ends still use up a number, so fixing one field's range does not shift the random
    // values of the others.
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

float ParticleSystem::RemainingLifetime() const {
    float longest = 0;
    for (const Particle& particle : _particles) {
        longest = std::max(longest, particle.remainingLifetime);
    }
    return longest;
}

void ParticleSystem::Draw(DrawList& list, const Camera&) {
    if (_sprites.empty()) {
        return;
    }
    const Affine toWorld = _worldSpace ? Affine{} : localToWorld();
    for (const Particle& particle : _particles) {
        // The index is reduced only here, so it fits whatever number of sprites there is.
        const Sprite& sprite = *_sprites[particle.spriteIndex % _sprites.size()];
        // Age runs from 0 at birth to 1 at death: with 0.5 s left of 2 s it is 0.75.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        // Dividing by the sprite's width makes size the drawn width: size 1 on a sprite 2 wide
        // gives a scale of 0.5.
        const float scale = particle.size * SampleRamp(_scales, age, 1.f) / sprite.bounds().width;
        const Vec2 xAxis = UnitVectorAt(particle.rotation) * scale;
        list.AddSprite(
            sprite, toWorld * Affine{xAxis, {-xAxis.y, xAxis.x}, particle.position},
            {.material = sharedMaterial().get(), .tint = SampleRamp(_colors, age, Color::White()), .blend = _blend});
    }
}

}  // namespace platform
