/*
 * Shows a resource's sprite at once if it has one, and otherwise subscribes until loading
 * completes. UIImage adds the pivot, which it updates with each sprite shown this way.
 */
#include "ui/framework/controls/ui_image.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"

namespace calverin {

void ResourceImage::setResource(Ref<IResource<Sprite>> resource) {
    if (resource == _resource) {
        return;
    }
    StopWaiting();
    _resource = std::move(resource);
    ShowSprite(_resource ? _resource->data() : nullptr);
    // A resource that is loading again shows its present sprite first and is still waited for.
    if (_resource && (_resource->IsLoading() || !_resource->data())) {
        _resource->AddLoadDidComplete(Bind<&ResourceImage::OnResourceLoaded>(this));
    }
}

void ResourceImage::SetSprite(Ref<Sprite> sprite) {
    // Dropping the resource shows an empty sprite, so this has to precede the given one.
    setResource(nullptr);
    ShowSprite(std::move(sprite));
}

void ResourceImage::DisposeResource() {
    StopWaiting();
    DisposeField(_resource);
}

void ResourceImage::OnResourceLoaded() {
    ShowSprite(_resource->data());
    // One completed load is enough; later ones are not followed.
    StopWaiting();
}

void ResourceImage::StopWaiting() {
    if (_resource) {
        _resource->RemoveLoadDidComplete(Bind<&ResourceImage::OnResourceLoaded>(this));
    }
}

void UIImage::DescribeFields(FieldList& fields) {
    Image::DescribeFields(fields);
    fields.Add("useSpritePivot", &UIImage::_useSpritePivot);
}

void UIImage::setUseSpritePivot(bool value) {
    if (value != _useSpritePivot) {
        _useSpritePivot = value;
        UpdatePivot();
    }
}

void UIImage::ShowSprite(Ref<Sprite> sprite) {
    setSprite(std::move(sprite));
    UpdatePivot();
}

void UIImage::UpdatePivot() {
    // Without a sprite the rectangle keeps its last pivot.
    if (_useSpritePivot && sprite()) {
        rectTransform().setPivot(sprite()->pivot());
    }
}

}  // namespace calverin
