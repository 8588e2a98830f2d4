// A view that stands in a location's iso world, and the point on it at which dialogs are anchored.
#pragma once

#include "presentation/views/iso/iso_adapters.h"
#include "presentation/views/view.h"

namespace calverin {

class IIsoView : public virtual IView, public virtual IIsoMovable {
public:
    virtual bool isRotatable() const = 0;
    virtual bool isUpOnlyRotatable() const = 0;
    /// Whether there is an iso object on or below the view.
    virtual bool isIsoObject() const = 0;

    virtual Vec3 isoSize() const = 0;
    virtual void setIsoSize(const Vec3& size) = 0;
    virtual IsoDirection isoDirection() const = 0;
    virtual void setIsoDirection(IsoDirection direction) = 0;
    /// Holds the iso position and size. Without one they are zero and take no value.
    virtual Ref<IIsoObject> container() const = 0;
    virtual void setContainer(Ref<IIsoObject> container) = 0;

    /// Throws unless the view is rotatable.
    virtual void SetIsoRotation(float angleY) = 0;
};

/// Fields: isRotatable, isoDirection, container (an `IsoObject`; by default the nearest at or above the view).
class IsoView : public View, public virtual IIsoView {
public:
    static void DescribeFields(FieldList& fields);

    bool isRotatable() const override { return _isRotatable; }
    void SetIsRotatable(bool value) { _isRotatable = value; }
    bool isUpOnlyRotatable() const override { return _isUpOnlyRotatable; }
    void SetIsUpOnlyRotatable(bool value) { _isUpOnlyRotatable = value; }
    bool isIsoObject() const override;

    Vec3 isoPosition() const override;
    void setIsoPosition(const Vec3& position) override;
    Vec3 isoSize() const override;
    void setIsoSize(const Vec3& size) override;
    IsoDirection isoDirection() const override { return _isoDirection; }
    void setIsoDirection(IsoDirection direction) override { _isoDirection = direction; }
    Ref<IIsoObject> container() const override;
    void setContainer(Ref<IIsoObject> container) override { _container = std::move(container); }

    void SetIsoRotation(float angleY) override;
    /// Moves the view by a displacement in world units, such as root motion.
    void ChangeIsoPositionByReal(const Vec3& deltaPosition, bool ignoreZ);

    std::string ToString() const override;

protected:
    void OnAwake() override;
    void DoManagedDispose() override;

private:
    bool _isRotatable = false;
    bool _isUpOnlyRotatable = true;
    IsoDirection _isoDirection = IsoDirectionUtil::kDefaultDirection;
    Weak<IsoObject> _containerField;
    mutable Ref<IIsoObject> _container;
};

class IIsoViewDialogPoint : public virtual IView {
public:
    /// Whether the parent's rotation is reset before the point is read.
    virtual bool resetDialogPointRotation() const = 0;
};

/// Field: resetDialogPointRotation.
class IsoViewDialogPoint final : public View, public IIsoViewDialogPoint {
public:
    static void DescribeFields(FieldList& fields);

    bool resetDialogPointRotation() const override { return _resetDialogPointRotation; }

private:
    bool _resetDialogPointRotation = false;
};

}  // namespace calverin
