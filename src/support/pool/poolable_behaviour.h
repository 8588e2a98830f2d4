// Puts a pooled scene object back into the state that its template describes.
#pragma once

#include "platform/scene/behaviour.h"

namespace platform {
class Renderer;
class SkeletonComponent;
}  // namespace platform

namespace calverin {

/// A behaviour that is reset when its object goes back to the pool, possibly twice in a row.
class IPoolable : public virtual Object {
public:
    virtual void DoReset() = 0;
};

class PoolableBehaviour final : public Behaviour, public IPoolable {
public:
    static void DescribeFields(FieldList& fields);

    void DoReset() override;

private:
    void ResetAlpha() const;
    void ResetSorting() const;

    float _alpha = 1;
    float _spriteAlpha = 1;
    float _skeletonAlpha = 1;
    Vec3 _position{0.0f};
    Vec3 _rotation{0.0f};
    Vec3 _scale{1.0f};
    int _sortingOrder = 0;
    std::string _sortingLayer = "Default";
    bool _hasSortingLayer = false;
    int _objectSortingLayer = layers::kDefault;
    Ref<Renderer> _alphaRenderer;
    Ref<SkeletonComponent> _alphaSkeletonRenderer;
};

}  // namespace calverin
