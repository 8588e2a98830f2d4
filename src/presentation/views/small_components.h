// Small behaviours that templates put beside their views.
#pragma once

#include "app/engine/entity_behaviour.h"

namespace calverin {

/// Switches the behaviour in its field "subject" on and off together with itself.
class SubjectEnabledSwitcher final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DoManagedDispose() override { _subject = nullptr; }

    Weak<Behaviour> _subject;
};

/// Marks a sprite that is drawn in the iso projection.
class IsoSpriteComponent final : public Behaviour {};

/// Measures the frame rate, and shows it on the label on its object, if there is one.
/// Fields: frequency (0.5 seconds), nbDecimal (1), updateColor (true).
class FpsMeterComponent final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    const std::string& text() const { return _text; }
    /// Green from 30 frames a second, yellow up to 10, and red between.
    const Color& color() const { return _color; }

private:
    void OnStart() override { StartRoutine(Measure()); }
    void OnUpdate() override;
    Routine Measure();
    void Show(float rate);

    float _frequency = 0.5f;
    int _nbDecimal = 1;
    bool _updateColor = true;
    float _accum = 0;
    int _frames = 0;
    std::string _text;
    Color _color;
};

}  // namespace calverin
