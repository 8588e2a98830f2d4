// What leaves an activated combo: a rocket, a prism's ray, and the merging of two combos.
#pragma once

#include <optional>

#include "match3/model/position.h"
#include "match3/view/effects/animations/board_effect.h"
#include "support/direction.h"

namespace calverin {

class IFieldView;
class IRandomGenerator;

/// Raises "Ready" when the rocket arrives, and ends when its smoke has cleared.
class LineComboRocketFlyAnimation final : public BoardEffect {
public:
    struct Flight {
        Direction2D direction = Direction2D::None;
        Position position;
        /// Without one the rocket flies off the screen.
        std::optional<Position> blockPosition;
        int sortingOrder = 1;
        Rect screenBounds;
        bool leavesTrail = true;
    };

    using BoardEffect::BoardEffect;

    void Setup(IFieldView& fieldView, IRandomGenerator& randomGenerator, const Flight& flight);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Vec3 GetTarget() const;
    Vec3 GetScale(float vertical) const;
    Vec3 GetRotation(float addedDegrees) const;
    void MoveTo(Vec3 point);
    void PuffSmoke(const Vec3& point);
    void ThrowSparks(const Vec3& point);
    void PlayEffect(std::string_view name, const Vec3& point, float verticalScale, float addedDegrees, int order);
    void OnArrived(const TaskResult& result);
    void OnPartEnded(const TaskResult& result);

    IFieldView* _fieldView = nullptr;
    IRandomGenerator* _randomGenerator = nullptr;
    Flight _flight;
    View _rocket;
    Vec3 _startPosition{0};
    float _distanceFlown = 0;
    int _countSmokes = 0;
    /// The flight, and the effects that are still playing.
    int _partsRunning = 0;
};

/// Spirals out from a prism, and raises "Hit" at its target.
class RainbowActivationChargeAnimation final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    /// A negative delay times the launch to the prism's spin.
    void Setup(IFieldView& fieldView, Position source, Position target, float delay);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Vec3 GetChargePosition(float time) const;
    void Launch();
    void Update(float time);
    void OnArrived(const TaskResult& result);

    IFieldView* _fieldView = nullptr;
    Position _sourceCell;
    Position _targetCell;
    float _delay = 0;
    View _chargeView;
    Vec3 _source{0};
    float _chargeAngularPos = 0;
    float _chargeAngularSpeed = 0;
};

/// Carries two swapped combos onto the source's cell, and raises "Ready" when it lets go of them.
class SuperComboSwapAnimation final : public BoardEffect {
public:
    struct Side {
        View view;
        Position position;
        bool isRainbow = false;
    };

    using BoardEffect::BoardEffect;

    void Setup(IFieldView& fieldView, Side source, Side target);

private:
    void DoExecuteIfSetup() override;
    void OnSwapEnded();

    IFieldView* _fieldView = nullptr;
    Side _source;
    Side _target;
};

}  // namespace calverin
