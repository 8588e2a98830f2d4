// Steers the iso object that it is on with the arrow keys; a character turns and walks.
#pragma once

#include "platform/scene/behaviour.h"

namespace platform {
struct HeldKeys;
}

namespace calverin {
class IIsoCharacterView;
}

namespace calverin::debug {

/// Fields: speed, shiftModificator (its factor while the left Shift key is held).
class DebugObjMove final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

private:
    static constexpr float kStepSeconds = 0.02f;

    void OnUpdate() override;
    void Step(const HeldKeys& keys);
    void Steer(IIsoCharacterView& character, const HeldKeys& keys, float speed);
    /// Gives the angle that the character faces afterwards.
    float Turn(IIsoCharacterView& character, float degrees);

    float _speed = 1;
    float _shiftModificator = 2;
    float _unspentSeconds = 0;
    bool _isMoving = false;
    /// Of a character with eight directions, the part of a turn that does not show yet.
    float _turnAngle = 0;
};

}  // namespace calverin::debug
