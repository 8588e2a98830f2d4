/*
 * Writes stored values for transform, layer, transparency and sorting over whatever the object
 * picked up while in use. The values come from the fields that DescribeFields lists and are not
 * read back from the object, so a second DoReset gives the same result as the first.
 */
#include "support/pool/poolable_behaviour.h"

#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_component.h"

namespace calverin {

// Nothing else in the class sets these members, so one left out here would keep its default from
// the header.
void PoolableBehaviour::DescribeFields(FieldList& fields) {
    fields.Add("alpha", &PoolableBehaviour::_alpha);
    fields.Add("spriteAlpha", &PoolableBehaviour::_spriteAlpha);
    fields.Add("skeletonAlpha", &PoolableBehaviour::_skeletonAlpha);
    fields.Add("position", &PoolableBehaviour::_position);
    fields.Add("rotation", &PoolableBehaviour::_rotation);
    fields.Add("scale", &PoolableBehaviour::_scale);
    fields.Add("sortingOrder", &PoolableBehaviour::_sortingOrder);
    fields.Add("sortingLayer", &PoolableBehaviour::_sortingLayer);
    fields.Add("hasSortingLayer", &PoolableBehaviour::_hasSortingLayer);
    fields.Add("objectSortingLayer", &PoolableBehaviour::_objectSortingLayer);
    fields.Add("alphaRenderer", &PoolableBehaviour::_alphaRenderer);
    fields.Add("alphaSkeletonRenderer", &PoolableBehaviour::_alphaSkeletonRenderer);
}

void PoolableBehaviour::DoReset() {
    object().setLocalScale(_scale);
    // For the pooled object itself this does not last: Park moves it to the origin, and Allocate
    // then gives it its place.
    object().setPosition(_position);
    object().setEulerAngles(_rotation);
    ResetAlpha();
    object().setLayer(_objectSortingLayer);
    ResetSorting();
}

void PoolableBehaviour::ResetAlpha() const {
    // Replaces the alpha alone, so a tint given to the object stays.
    const auto withAlpha = [](Color color, float alpha) {
        color.a = alpha;
        return color;
    };
    if (_alphaRenderer) {
        Material& material = _alphaRenderer->material();
        material.setColor(withAlpha(material.color(), _alpha));
    }
    // A sprite has two alphas, one in its material and one in its own colour, and both are reset.
    if (const Ref<SpriteRenderer> sprite = TryAs<SpriteRenderer>(_alphaRenderer)) {
        sprite->setColor(withAlpha(sprite->color(), _spriteAlpha));
    }
    if (_alphaSkeletonRenderer && _alphaSkeletonRenderer->isValid()) {
        _alphaSkeletonRenderer->skeleton()->setAlpha(_skeletonAlpha);
    }
}

void PoolableBehaviour::ResetSorting() const {
    // With a stored layer, a group that was lost in use is added again. Without one, a group that
    // was added in use is removed, so that it does not affect the next use.
    if (_hasSortingLayer) {
        const Ref<SortingGroup> group = object().GetOrAddComponent<SortingGroup>();
        group->setSortingOrder(_sortingOrder);
        group->setSortingLayerName(_sortingLayer);
    } else if (const Ref<SortingGroup> group = GetComponent<SortingGroup>()) {
        group->Destroy();
    }
}

}  // namespace calverin
