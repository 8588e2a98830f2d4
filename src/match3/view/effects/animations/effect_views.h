// The behaviours by which the templates of two effects name their parts.
#pragma once

#include "presentation/views/view.h"

namespace platform {
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

namespace calverin {

/// Field: head.
class AccumulativeBonusLightning final : public View {
public:
    static void DescribeFields(FieldList& fields);

    /// Until the view is next taken from its pool.
    void HideHead();

private:
    void OnEnable() override;

    Ref<SceneObject> _head;
};

/// Fields: fadeTime (seconds), flySpeed (units a second), trailRenderer, cometRenderer.
class BonusMoveComet final : public View {
public:
    static void DescribeFields(FieldList& fields);

    float fadeTime() const { return _fadeTime; }
    float flySpeed() const { return _flySpeed; }
    const Ref<platform::TrailRenderer>& trailRenderer() const { return _trailRenderer; }
    const Ref<platform::SpriteRenderer>& cometRenderer() const { return _cometRenderer; }

    /// Throws unless it has both renderers and positive numbers.
    void Validate() const;

private:
    float _fadeTime = 0.5f;
    float _flySpeed = 15;
    Ref<platform::TrailRenderer> _trailRenderer;
    Ref<platform::SpriteRenderer> _cometRenderer;
};

}  // namespace calverin
