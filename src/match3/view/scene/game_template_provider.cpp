/*
 * Picks flight curves out of templates set up in the scene, either by type and index or by the
 * direction nearest to a wanted angle. Both ways copy the template's curve before handing it out,
 * so changes to a result leave the template as it was. Missing templates bring a warning and an
 * empty result, which callers have to expect.
 */
#include "match3/view/scene/game_template_provider.h"

#include <cmath>

#include "base/require_enum.h"
#include "platform/scene/fields.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "support/geometry.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

/// A leftward direction becomes the rightward one with the same vertical part.
float FoldToTheRight(float degrees) {
    // Mirrors about the vertical axis: -150 becomes -30 and 150 becomes 30, while -90 to 90 stay
    // as they are. Inputs from -270 to 270 end up within -90 to 90.
    if (degrees < -90) {
        degrees = -180 - degrees;
    }
    return degrees > 90 ? 180 - degrees : degrees;
}

}  // namespace

void CurveTemplate::DescribeFields(FieldList& fields) {
    fields.Add("index", &CurveTemplate::_index);
    fields.Add("curve", &CurveTemplate::_curve).Required();
    fields.Add("type", &CurveTemplate::_type);
}

void GameTemplateProvider::DescribeFields(FieldList& fields) {
    fields.Add("flyEasingCurve", &GameTemplateProvider::_flyEasingCurve);
    fields.Add("casketEasingCurve", &GameTemplateProvider::_casketEasingCurve);
    fields.Add("curveTemplates", &GameTemplateProvider::_curveTemplates);
    fields.Add("casketCurveTemplates", &GameTemplateProvider::_casketCurveTemplates);
}

std::vector<Ref<IBezierCurve>> GameTemplateProvider::GetCurve(CurveTemplateType type, int index) const {
    RequireNotNone(type, "CurveTemplateType");
    if (_curveTemplates.empty()) {
        LogUtil::Warn("Curve templates are not set!", typeName());
    }
    std::vector<Ref<IBezierCurve>> curves;
    for (const Ref<CurveTemplate>& candidate : _curveTemplates) {
        // Several templates may share a type and index; all their curves are returned, in the
        // order of the list.
        if (candidate->type() == type && candidate->index() == index) {
            curves.push_back(Make<BezierCurve>(*candidate->curve()));
        }
    }
    return curves;
}

Ref<IBezierCurve> GameTemplateProvider::GetCasketCurve(float angleDegrees) const {
    if (_casketCurveTemplates.empty()) {
        LogUtil::Warn("Casket curve templates are not set!", typeName());
    }
    const float wanted = FoldToTheRight(angleDegrees);
    Ref<IBezierCurve> nearest;
    float leastDifference = 360;
    for (const Ref<CurveTemplate>& candidate : _casketCurveTemplates) {
        const Ref<IBezierCurve> curve = Make<BezierCurve>(*candidate->curve());
        const float angle = GetAngleDegreesXY(curve->startPosition(), curve->endPosition());
        // Template angles are not folded, so they have to lead rightwards to match. For 150
        // degrees the wanted angle is 30; templates at 0, 40 and 20 differ by 30, 10 and 10, and
        // the strict comparison keeps the earlier, 40.
        if (const float difference = std::abs(angle - wanted); difference < leastDifference) {
            leastDifference = difference;
            nearest = curve;
        }
    }
    if (nearest) {
        nearest->Delta(-nearest->startPosition());
    }
    return nearest;
}

}  // namespace calverin
