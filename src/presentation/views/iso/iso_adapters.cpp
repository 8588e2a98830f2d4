/*
 * Checks the components that the adapters wrap and does the conversions that need more than a
 * forwarded call.
 */
#include "presentation/views/iso/iso_adapters.h"

namespace calverin {
namespace {

template <class T>
Ref<T> RequireLiveComponent(Ref<T> component, std::string_view paramName) {
    // A component can be destroyed while references to it remain, so a null check alone is not
    // enough.
    if (!component || component->isDestroyed()) {
        throw ArgumentNullException(paramName);
    }
    return component;
}

}  // namespace

EngineIsoWorld::EngineIsoWorld(Ref<IsoWorld> isoWorld)
    : _world(RequireLiveComponent(std::move(isoWorld), "isoWorld")) {}

IsoDirection EngineIsoWorld::GetDirection(const Vec3& fromPoint, const Vec3& toPoint) const {
    // `atan2` counts counterclockwise from the right, and subtracting from 90 turns that into
    // clockwise from up. A way of (1, 0) gives 90 degrees, hence `RightForward`.
    const Vec2 way = IsoToScreen(toPoint) - IsoToScreen(fromPoint);
    return IsoDirectionUtil::ByAngle(90 - std::atan2(way.y, way.x) * kRadiansToDegrees);
}

EngineIsoObject::EngineIsoObject(Ref<IsoObject> isoObject)
    : _object(RequireLiveComponent(std::move(isoObject), "isoObject")) {}

Ref<IsoWorld> EngineIsoObject::RequireWorld() const {
    Ref<IsoWorld> world = _object->isoWorld();
    if (!world) {
        throw InvalidOperationException("The iso object <" + _object->object().name() + "> is in no iso world.");
    }
    return world;
}

}  // namespace calverin
