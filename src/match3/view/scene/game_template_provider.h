// The curves and easings of the flights over the board, as the game view's template draws them.
#pragma once

#include <vector>

#include "base/enum.h"
#include "platform/scene/behaviour.h"

namespace calverin {

class BezierCurve3D;
class IBezierCurve;
class IEasingComponent;

NAMED_ENUM(CurveTemplateType, None, Block, Radial);

/// Fields: index, curve, type.
class CurveTemplate final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    int index() const { return _index; }
    const Ref<BezierCurve3D>& curve() const { return _curve; }
    CurveTemplateType type() const { return _type; }

private:
    int _index = 0;
    Ref<BezierCurve3D> _curve;
    CurveTemplateType _type = CurveTemplateType::None;
};

/// The curves that it gives are new copies, which the caller may move and scale.
class GameTemplateProvider final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    std::vector<Ref<IBezierCurve>> GetCurve(CurveTemplateType type, int index) const;
    /// The curve whose direction is nearest, starting at the origin and leading to the right; empty without one.
    Ref<IBezierCurve> GetCasketCurve(float angleDegrees) const;

    const Ref<IEasingComponent>& GetBonusMoveEasing() const { return _flyEasingCurve; }
    const Ref<IEasingComponent>& GetCasketMoveEasing() const { return _casketEasingCurve; }

private:
    Ref<IEasingComponent> _flyEasingCurve;
    Ref<IEasingComponent> _casketEasingCurve;
    std::vector<Ref<CurveTemplate>> _curveTemplates;
    std::vector<Ref<CurveTemplate>> _casketCurveTemplates;
};

}  // namespace calverin
