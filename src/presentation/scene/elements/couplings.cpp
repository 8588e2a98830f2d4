/*
 * Binds the template fields of the two couplings and sets them back to their empty values on
 * disposal; they hold plain values, so there is nothing further to dispose of.
 */
#include "presentation/scene/elements/couplings.h"

#include "platform/scene/fields.h"

namespace calverin {

void AnimationToEventCoupling::DescribeFields(FieldList& fields) {
    fields.Add("animationId", &AnimationToEventCoupling::_animationId).Required();
    fields.Add("eventId", &AnimationToEventCoupling::_eventId).Required();
}

void AnimationToEventCoupling::DoManagedDispose() {
    // FindCoupling refuses to look up None, so a disposed coupling can no longer match.
    _animationId = AnimationId::None;
    _eventId.clear();
}

void AnimationToSoundEffectCoupling::DescribeFields(FieldList& fields) {
    fields.Add("animationId", &AnimationToSoundEffectCoupling::_animationId).Required();
    fields.Add("soundEffect", &AnimationToSoundEffectCoupling::_soundEffect).Required();
    // The one optional field: it stays 0 if the template leaves it out.
    fields.Add("runAtSameTimeLimit", &AnimationToSoundEffectCoupling::_runAtSameTimeLimit);
}

void AnimationToSoundEffectCoupling::DoManagedDispose() {
    _animationId = AnimationId::None;
    _soundEffect = SoundEffect::None;
    _runAtSameTimeLimit = 0;
}

}  // namespace calverin
