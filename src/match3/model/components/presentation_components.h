// The records of the view, animation and input contexts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "match3/model/animation_id.h"
#include "match3/model/position.h"
#include "resources/sound_effect.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IAnimation;
class IGameElementView;
class IGameplayAnimatedView;
class IGameplaySoundEffect;
class IShowLevelCompleteWindowTask;

// Views.

/// The board element that a view entity shows.
struct GameElementComponent {
    int gameElementId = 0;
};

struct ViewComponent {
    Ref<SceneObject> gameObject;
};

struct AnimatedViewComponent {
    Ref<IGameplayAnimatedView> value;
};

struct GameElementViewComponent {
    Ref<IGameElementView> view;
};

struct GameElementViewStateComponent {
    std::string state;
};

struct ViewSortingGroupComponent {
    std::string sortingLayer;
    int sortingOrder = 0;
};

/// In cells, y downwards.
struct ViewOffsetComponent {
    Vec2 cellOffset{};
};

/// Within the field, in its units.
struct ViewPositionComponent {
    Vec3 position{};
};

/// In degrees about each axis.
struct ViewRotationComponent {
    Vec3 rotation{};
};

struct LevelCompleteViewComponent {
    Ref<IShowLevelCompleteWindowTask> value;
};

struct PlaySoundEffectComponent {
    SoundEffect effect = SoundEffect::None;
    /// The most starts of this effect in one pass; 0 is no limit.
    int runAtSameTimeLimit = 0;
};

struct GameplaySoundEffectComponent {
    Ref<IGameplaySoundEffect> sound;
};

// Animations.

/// A requested animation and the entities that it concerns; with `useStandardLock` they are locked while it runs.
struct AnimationComponent {
    AnimationId id = AnimationId::None;
    Ref<IAnimation> value;
    std::vector<int> gameEntityIds;
    bool useStandardLock = false;
    std::vector<int> stateEntityIds;
    std::vector<int> viewEntityIds;
    bool canInterrupted = false;
};

struct DestroyOnAnimationCompleteComponent {
    std::vector<Ref<SceneObject>> gameObjects;
};

/// The ripple of the explosion of `sourceId`, which starts after `delay`.
struct RadialExplosionAnimationParamComponent {
    Ref<IAnimation> delay;
    int sourceId = 0;
    Position position;
};

/// With `FallSpeed`, a landing that waits for its element to be free.
struct GameElementLinkComponent {
    int gameElementId = 0;
};

struct FallSpeedComponent {
    float speed = 0;
};

// Input.

struct TouchComponent {
    Position position;
};

struct BoosterTouchComponent {
    Position position;
};

/// The gesture in progress; it gets its target when the pointer reaches a neighbouring cell.
struct DragComponent {
    Position source;
    std::optional<Position> target;
};

struct SwapInputComponent {
    Position sourcePosition;
    Position targetPosition;
};

/// The touch area of the field, in field units.
struct TouchFieldComponent {
    Vec2 offset{};
    Vec2 size{};
};

}  // namespace calverin
