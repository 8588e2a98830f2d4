// The named places of a location: where characters walk to, and where timers are shown.
#pragma once

#include "presentation/views/iso/iso_view.h"

namespace calverin {

class IMovePoint : public virtual IIsoView {
public:
    /// The world rotation that a character takes on arriving.
    virtual Quat destRotation() const = 0;
    virtual void setDestRotation(const Quat& rotation) = 0;
    /// The points that a walk passes, in order, before it ends here; mostly none.
    virtual std::vector<Ref<IMovePoint>> path() const = 0;
};

/// Fields: destRotation, or destAngle for the rotation of that iso angle; path.
class MovePoint final : public IsoView, public IMovePoint {
public:
    static void DescribeFields(FieldList& fields);

    Quat destRotation() const override { return _destRotation; }
    void setDestRotation(const Quat& rotation) override { _destRotation = rotation; }
    std::vector<Ref<IMovePoint>> path() const override;

    std::string ToString() const override;

private:
    void OnAttached() override;
    void DoManagedDispose() override;

    Quat _destRotation{1, 0, 0, 0};
    std::optional<float> _destAngle;
    std::vector<Weak<IMovePoint>> _path;
};

class ITimeMarkerPoint : public virtual IIsoView {};

class TimeMarkerPoint final : public IsoView, public ITimeMarkerPoint {};

/// Keeps its object's world rotation as it was set, or else as it was before the first frame.
class FreezeRotation final : public DisposableEntityBehaviour {
public:
    Quat fixedRotation() const { return _fixedRotation.value_or(Quat{1, 0, 0, 0}); }
    void setFixedRotation(const Quat& rotation) { _fixedRotation = rotation; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void DoManagedDispose() override { _fixedRotation.reset(); }

    std::optional<Quat> _fixedRotation;
};

}  // namespace calverin
