// The UI's image, which can wait for a sprite that is still loading.
#pragma once

#include "core/result.h"
#include "platform/ui/graphics/image.h"
#include "resources/resource.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

/// Shows a sprite, or that of a resource as soon as it has one. Whoever sets a resource stays responsible for it.
class ResourceImage : public virtual Object {
public:
    const Ref<IResource<Sprite>>& resource() const { return _resource; }
    void setResource(Ref<IResource<Sprite>> resource);
    /// In place of the resource's, which is no longer waited for.
    void SetSprite(Ref<Sprite> sprite);

protected:
    virtual void ShowSprite(Ref<Sprite> sprite) = 0;
    void DisposeResource();

private:
    void OnResourceLoaded();
    void StopWaiting();

    Ref<IResource<Sprite>> _resource;
};

/// The plain `setSprite` leaves the resource and the pivot alone. Fields, after those of Image: useSpritePivot.
class UIImage : public UIControl<Image>, public ResourceImage, public virtual IAlphaObject {
public:
    static void DescribeFields(FieldList& fields);

    float alpha() const override { return color().a; }
    void setAlpha(float value) override { setColor(color().WithAlpha(value)); }

    /// Whether the rectangle takes its pivot from the sprite.
    bool useSpritePivot() const { return _useSpritePivot; }
    void setUseSpritePivot(bool value);

protected:
    void ShowSprite(Ref<Sprite> sprite) override;
    void OnStart() override { UpdatePivot(); }
    void DoManagedDispose() override { DisposeResource(); }

private:
    void UpdatePivot();

    bool _useSpritePivot = false;
};

}  // namespace calverin
