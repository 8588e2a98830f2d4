/*
 * Turns the held keys into movement in steps of fixed length, so that the speed does not depend on
 * the frame rate. `OnUpdate` cuts the frame time into steps, and `Step` either shifts a plain iso
 * object over the tiles or leaves a character to `Steer`, which turns it and walks it forward. The
 * unspent time, the moving state and the hidden part of a turn carry over between steps.
 */
#include "debug/tools/debug_obj_move.h"

#include "base/console.h"
#include "platform/host/engine.h"
#include "platform/host/held_keys.h"
#include "platform/iso/iso_world.h"
#include "platform/scene/fields.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/transform_util.h"

namespace calverin::debug {

namespace {

constexpr float kTilesPerStep = 0.1f;
constexpr float kTurnDegreesPerSecond = 180;

}  // namespace

void DebugObjMove::DescribeFields(FieldList& fields) {
    fields.Add("speed", &DebugObjMove::_speed);
    fields.Add("shiftModificator", &DebugObjMove::_shiftModificator);
}

void DebugObjMove::OnUpdate() {
    // A frame of 0.05 seconds makes two steps of 0.02 and leaves 0.01 for the next; a very short
    // frame may make none.
    for (_unspentSeconds += engine().time().deltaTime(); _unspentSeconds >= kStepSeconds;
         _unspentSeconds -= kStepSeconds) {
        Step(engine().Get<HeldKeys>());
    }
}

void DebugObjMove::Step(const HeldKeys& keys) {
    const auto isoObject = GetComponent<IsoObject>();
    if (!isoObject) {
        return platform::Console::Warning("DebugObjMove work only with IsoObject");
    }
    const float speed = keys.leftShift ? _speed * _shiftModificator : _speed;
    if (const auto character = GetComponentInChildren<IIsoCharacterView>()) {
        return Steer(*character, keys, speed);
    }
    // The vertical keys go along x and the horizontal ones against y. At speed 1 that is 0.1 a
    // step, or 5 a second.
    isoObject->setPosition(isoObject->position() +
                           Vec3(keys.vertical(), -keys.horizontal(), 0) * speed * kTilesPerStep);
}

void DebugObjMove::Steer(IIsoCharacterView& character, const HeldKeys& keys, float speed) {
    // Turning on the spot counts as moving, the key for backwards does not. The start and the end
    // are reported only when this changes, not at each step.
    const bool isMoving = keys.horizontal() != 0 || keys.vertical() > 0;
    const bool wasMoving = std::exchange(_isMoving, isMoving);
    if (isMoving && !wasMoving) {
        character.MoveStart(nullptr, 1);
    } else if (wasMoving && !isMoving) {
        character.MoveEnd();
    }

    const float angle =
        Turn(character, static_cast<float>(keys.horizontal()) * speed * kStepSeconds * kTurnDegreesPerSecond);
    if (keys.vertical() > 0) {
        // An angle of 0 heads along x and y equally, and one of 45 along x alone.
        const float heading = glm::radians(45 - angle);
        const float distance = speed * character.speedMove() * kStepSeconds;
        character.setIsoPosition(character.isoPosition() + Vec3(std::cos(heading), std::sin(heading), 0) * distance);
    }
}

float DebugObjMove::Turn(IIsoCharacterView& character, float degrees) {
    if (dynamic_cast<IIsoCharacter3DView*>(&character)) {
        const float angle = TransformUtil::IsoAngleByRotation(character.rotation()) + degrees;
        // Written back only for a real turn, so a resting character keeps its exact rotation.
        if (degrees != 0) {
            character.setRotation(TransformUtil::RotationByIsoAngle(angle));
        }
        return angle;
    }
    const auto facing = [&character] {
        return static_cast<float>(IsoDirectionUtil::GetAngle(character.isoDirection()));
    };
    _turnAngle += degrees;
    // Small turns add up until they exceed the gap between two directions. At speed 1 a step is
    // 3.6 degrees, so with 45 degrees between eight directions the 13th step, at 46.8, changes the
    // direction and starts again from 0.
    if (std::abs(_turnAngle) > IsoDirectionUtil::kAngleBetweenDirections) {
        character.setIsoDirection(IsoDirectionUtil::ByAngle(std::exchange(_turnAngle, 0.0f) + facing()));
    }
    // The direction that shows, without the part still saved up, so the character walks the way it
    // faces.
    return facing();
}

}  // namespace calverin::debug
