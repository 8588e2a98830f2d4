// The iso world and its objects, as the rest of the game reaches them.
#pragma once

#include "platform/iso/iso_world.h"
#include "presentation/views/iso/iso_direction.h"

namespace calverin {

// Puts two small interfaces between the game and the engine's iso components, each with one
// adapter that holds the component and forwards to it. The world converts between screen and iso
// coordinates; an object holds a position and size, and borrows its world for conversions. The
// adapters reject a null or destroyed component when they are built, but the component may still
// be destroyed later.
class IIsoWorld : public virtual Object {
public:
    virtual Vec3 ScreenToIso(Vec2 position) const = 0;
    virtual Vec2 IsoToScreen(const Vec3& isoPosition) const = 0;
    /// As seen on the screen; `RightForward` for equal points.
    virtual IsoDirection GetDirection(const Vec3& fromPoint, const Vec3& toPoint) const = 0;
    /// Both are 0 once the world is destroyed.
    virtual float tileSize() const = 0;
    virtual float tileRatio() const = 0;
    virtual const Ref<IsoWorld>& world() const = 0;
};

class IIsoObject : public virtual Object {
public:
    virtual Vec3 position() const = 0;
    virtual void setPosition(const Vec3& position) = 0;
    virtual Vec3 size() const = 0;
    virtual void setSize(const Vec3& size) = 0;
    virtual const Ref<IsoObject>& component() const = 0;
    /// Both throw `InvalidOperationException` for an object outside any world.
    virtual Vec3 ScreenToIso(Vec2 position) const = 0;
    // Converts a height alone; ScreenToIso takes just the two screen coordinates.
    virtual float ScreenZToIso(float z) const = 0;
};

class EngineIsoWorld final : public IIsoWorld {
public:
    explicit EngineIsoWorld(Ref<IsoWorld> isoWorld);

    Vec3 ScreenToIso(Vec2 position) const override { return _world->ScreenToIso(position); }
    Vec2 IsoToScreen(const Vec3& isoPosition) const override { return _world->IsoToScreen(isoPosition); }
    IsoDirection GetDirection(const Vec3& fromPoint, const Vec3& toPoint) const override;
    // The reference outlives the component's destruction, so the state is asked for on each call.
    // Callers that divide by this value have to allow for 0.
    float tileSize() const override { return _world->isDestroyed() ? 0 : _world->tileSize(); }
    float tileRatio() const override { return _world->isDestroyed() ? 0 : _world->tileRatio(); }
    const Ref<IsoWorld>& world() const override { return _world; }

private:
    Ref<IsoWorld> _world;
};

// Keeps no world of its own: each conversion asks the component for its current one, so a change
// of world needs no update here.
class EngineIsoObject final : public IIsoObject {
public:
    explicit EngineIsoObject(Ref<IsoObject> isoObject);

    Vec3 position() const override { return _object->position(); }
    void setPosition(const Vec3& position) override { _object->setPosition(position); }
    Vec3 size() const override { return _object->size(); }
    void setSize(const Vec3& size) override { _object->setSize(size); }
    const Ref<IsoObject>& component() const override { return _object; }
    Vec3 ScreenToIso(Vec2 position) const override { return RequireWorld()->ScreenToIso(position); }
    // With a tile height of 0.5, a height of 1 becomes 2 iso units.
    float ScreenZToIso(float z) const override { return z / RequireWorld()->tileHeight(); }

private:
    // Does not return null: it throws, with the object's name in the message.
    Ref<IsoWorld> RequireWorld() const;

    Ref<IsoObject> _object;
};

}  // namespace calverin
