/*
 * Binds the template fields of two effect views to their members. The lightning's head is switched
 * off by HideHead and comes back on at the next OnEnable, while the comet's values are checked as
 * a group by Validate.
 */
#include "match3/view/effects/animations/effect_views.h"

#include "core/log.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "platform/scene/fields.h"

namespace calverin {

void AccumulativeBonusLightning::DescribeFields(FieldList& fields) {
    fields.Add("head", &AccumulativeBonusLightning::_head);
}

void AccumulativeBonusLightning::HideHead() {
    if (_head) {
        _head->SetActive(false);
    } else {
        ULog::Warn("Head of AccumulativeBonusLightning not appointed");
    }
}

// HideHead leaves the head off when the view goes back to its pool, so enabling restores it.
void AccumulativeBonusLightning::OnEnable() {
    View::OnEnable();
    if (_head) {
        _head->SetActive(true);
    }
}

void BonusMoveComet::DescribeFields(FieldList& fields) {
    fields.Add("fadeTime", &BonusMoveComet::_fadeTime);
    fields.Add("flySpeed", &BonusMoveComet::_flySpeed);
    fields.Add("trailRenderer", &BonusMoveComet::_trailRenderer).Required();
    fields.Add("cometRenderer", &BonusMoveComet::_cometRenderer).Required();
}

// Zero fails as well as negative numbers, and the message carries all four values.
void BonusMoveComet::Validate() const {
    if (!_trailRenderer || !_cometRenderer || _flySpeed <= 0 || _fadeTime <= 0) {
        throw InvalidOperationException(Concat("Invalid bonus move comet values (trailRenderer=", _trailRenderer,
                                               ", cometRenderer=", _cometRenderer, ", flySpeed=", _flySpeed,
                                               ", fadeTime=", _fadeTime));
    }
}

}  // namespace calverin
