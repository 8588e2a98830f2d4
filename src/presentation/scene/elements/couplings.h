// How the template of a board object ties one of the board's animations to a sound or to a named event.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "match3/model/animation_id.h"
#include "presentation/audio/sound_effect_params.h"
#include "resources/sound_effect.h"

namespace calverin {

// Lookups ask a scene object for this interface and compare animationId(), so a coupling has to
// sit on the view's own object to be found.
class IAnimationToEventCoupling : public virtual Object {
public:
    virtual AnimationId animationId() const = 0;
    // Refers to the coupling's own string, which disposal clears; GetCorrespondingEvent hands out
    // a copy for that reason.
    virtual const std::string& eventId() const = 0;
};

// Kept apart from the event coupling, so one animation can have both a sound and an event, each
// found by its own lookup.
class IAnimationToSoundEffectCoupling : public virtual Object {
public:
    virtual AnimationId animationId() const = 0;
    virtual SoundEffect soundEffect() const = 0;
    virtual SoundEffectParams soundEffectParams() const = 0;
};

/// Fields: animationId, eventId.
class AnimationToEventCoupling final : public DisposableEntityBehaviour, public IAnimationToEventCoupling {
public:
    static void DescribeFields(FieldList& fields);

    AnimationId animationId() const override { return _animationId; }
    const std::string& eventId() const override { return _eventId; }

private:
    void DoManagedDispose() override;

    // None until the fields are read, and no lookup accepts None, so a coupling without its
    // animation is never found.
    AnimationId _animationId = AnimationId::None;
    std::string _eventId;
};

/// Fields: animationId, soundEffect, runAtSameTimeLimit.
class AnimationToSoundEffectCoupling final : public DisposableEntityBehaviour, public IAnimationToSoundEffectCoupling {
public:
    static void DescribeFields(FieldList& fields);

    AnimationId animationId() const override { return _animationId; }
    SoundEffect soundEffect() const override { return _soundEffect; }
    // Built anew from the limit on each call, so the result stays valid after the coupling is
    // gone.
    SoundEffectParams soundEffectParams() const override { return SoundEffectParams(_runAtSameTimeLimit); }

private:
    void DoManagedDispose() override;

    AnimationId _animationId = AnimationId::None;
    SoundEffect _soundEffect = SoundEffect::None;
    // Sixteen unsigned bits, so the limit ranges from 0 to 65535.
    std::uint16_t _runAtSameTimeLimit = 0;
};

}  // namespace calverin
