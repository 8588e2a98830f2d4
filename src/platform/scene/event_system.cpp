/*
 * Follows one pointer through hovering, pressing, dragging and releasing, and tells the objects
 * concerned. `Process` takes the frame's steps in turn: `Track` renews the shared `_pointer` with
 * a hit test, `Hover` compares what lies under it with what lay there before, and then `Press`,
 * `Drag` or `EndGesture` acts on the result. The targets for press, click and drag are chosen at
 * the press and kept until the gesture ends, unless a drag by another object takes them away.
 */
#include "platform/scene/event_system.h"

#include <algorithm>

#include "platform/host/guard.h"
#include "platform/host/input.h"
#include "platform/scene/behaviour.h"

namespace platform {

namespace {

template <class Handler>
Ref<SceneObject> NearestHandler(const RaycastHit& hit) {
    // Only a running behaviour counts, so the search climbs past a disabled handler to the
    // ancestors. A hit on a label inside a button thus finds the button.
    const auto handles = [](const Ref<Behaviour>& b) { return b->isActiveAndEnabled() && IsA<Handler>(b); };
    SceneObject* object = hit.object.get();
    while (object && std::none_of(object->behaviours().begin(), object->behaviours().end(), handles)) {
        object = object->parent();
    }
    return Self(object);
}

template <class Handler>
void SendTo(const Ref<SceneObject>& target, void (Handler::*handle)(PointerEvent&), PointerEvent& event) {
    if (!target) {
        return;
    }
    // Goes through a copy, since a handler may add or remove behaviours. Whether each one is
    // running is asked just before its turn, so one that an earlier handler disabled is left out.
    for (const Ref<Behaviour>& behaviour : std::vector(target->behaviours())) {
        if (const Ref<Handler> handler = TryAs<Handler>(behaviour); handler && behaviour->isActiveAndEnabled()) {
            Guarded([&] { (*handler.*handle)(event); });
        }
    }
}

}  // namespace

// One running filter on the object or on any ancestor is enough to refuse. Without an object
// nothing is refused.
bool IsPressRefused(const SceneObject* object) {
    for (; object; object = object->parent()) {
        for (const Ref<Behaviour>& behaviour : object->behaviours()) {
            const auto filter = TryAs<IPressFilter>(behaviour);
            if (filter && behaviour->isActiveAndEnabled() && !filter->AcceptsPress()) {
                return true;
            }
        }
    }
    return false;
}

void EventSystem::AddRaycaster(IRaycaster& raycaster, RaycastPlane plane) {
    // Inserting before the first source of a deeper plane keeps the list sorted by plane, and
    // within a plane in the order of adding.
    const auto behind = std::find_if(_sources.begin(), _sources.end(), [&](Source s) { return s.plane > plane; });
    _sources.insert(behind, {&raycaster, plane});
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPosition) const {
    std::vector<RaycastHit> hits;
    for (const Source& source : _sources) {
        source.raycaster->Raycast(screenPosition, hits);
    }
    return hits;
}

RaycastHit EventSystem::Raycast(Vec2 screenPosition) const {
    return FirstHit(screenPosition, RaycastPlane::World);
}

bool EventSystem::IsOverUI(Vec2 screenPosition) const {
    return static_cast<bool>(FirstHit(screenPosition, RaycastPlane::UI));
}

RaycastHit EventSystem::FirstHit(Vec2 screenPosition, RaycastPlane deepest) const {
    std::vector<RaycastHit> hits;
    for (const Source& source : _sources) {
        // Once a source has hit, the later ones are not asked, as their hits could not come first.
        if (hits.empty() && source.plane <= deepest) {
            source.raycaster->Raycast(screenPosition, hits);
        }
    }
    return hits.empty() ? RaycastHit{} : std::move(hits.front());
}

void EventSystem::Process(const Input& input) {
    if (!_enabled) {
        // Runs in each frame while events are off; once the gesture and the hover are cleared,
        // neither call sends anything.
        EndGesture(nullptr);
        Hover(nullptr);
        return;
    }
    // Each event in turn, so that a gesture quicker than a frame still passes where it went. Without one, what lies
    // under the pointer may have changed all the same.
    const std::vector<PointerStep>& steps = input.pointerSteps();
    if (steps.empty()) {
        // A held pointer that is up without any step to say so gets a release made for it, or the
        // gesture would never end.
        const bool isGone = _held && !input.isPointerHeld();
        Follow({isGone ? PointerStep::Release : PointerStep::Move, input.pointerPosition()}, input);
    }
    for (const PointerStep& step : steps) {
        Follow(step, input);
    }
}

void EventSystem::Follow(const PointerStep& step, const Input& input) {
    // Comes first, since everything below reads the position and hit that it stores.
    Track(step.position, input.hasPointer());
    Hover(_pointer.currentHit.object.get());
    if (step.kind == PointerStep::Press) {
        Press();
    } else if (_held) {
        // Also runs for a release, so the last stretch of movement reaches the drag before it
        // ends.
        Drag();
        if (step.kind == PointerStep::Release) {
            // The click handler under the point of release; `EndGesture` clicks it only if the
            // press chose the same one.
            EndGesture(input.wasPointerCanceled() ? nullptr
                                                  : NearestHandler<IPointerClickHandler>(_pointer.currentHit));
        }
    }
}

void EventSystem::Track(Vec2 position, bool hasPointer) {
    _pointer.delta = position - std::exchange(_pointer.position, position);
    _pointer.currentHit = hasPointer ? Raycast(position) : RaycastHit{};
    // During a gesture the world position stays in the view where the press hit, even when the
    // pointer has moved off that view. `EndGesture` clears the press hit and so ends this.
    const Ref<IViewpoint>& viewOfPress = _pointer.pressHit.viewpoint;
    _pointer.worldPosition = viewOfPress ? viewOfPress->WorldPointAt(position) : _pointer.currentHit.worldPosition;
}

void EventSystem::Hover(SceneObject* target) {
    // Comparing the innermost object is enough to stop here; while it is the same, nobody is told.
    if (target == (_hovered.empty() ? nullptr : _hovered.front().get())) {
        return;
    }
    // Objects in both chains hear nothing. Moving from a button's label to its icon sends an exit
    // to the label and an enter to the icon, but neither to the button. All exits go out before
    // the first enter.
    std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    for (SceneObject* object = target; object; object = object->parent()) {
        _hovered.push_back(Self(object));
    }
    for (const Ref<SceneObject>& object : before) {
        if (std::find(_hovered.begin(), _hovered.end(), object) == _hovered.end()) {
            SendTo(object, &IPointerExitHandler::OnPointerExit, _pointer);
        }
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (std::find(before.begin(), before.end(), object) == before.end()) {
            SendTo(object, &IPointerEnterHandler::OnPointerEnter, _pointer);
        }
    }
}

void EventSystem::Press() {
    const RaycastHit& hit = _pointer.currentHit;
    _held = true;
    _pointer.delta = Vec2(0.0f);
    _pointer.pressPosition = _pointer.position;
    _pointer.pressHit = hit;
    // A refused press still counts as held and keeps its hit, but no object gets a down, drag, up
    // or click from it.
    if (IsPressRefused(hit.object.get())) {
        _pointer.ClearDragTarget();
        _clickTarget = nullptr;
        _pressTarget = nullptr;
        return;
    }
    _pointer.dragTarget = NearestHandler<IDragHandler>(hit);
    _clickTarget = NearestHandler<IPointerClickHandler>(hit);
    _pressTarget = NearestHandler<IPointerDownHandler>(hit);
    // An object that handles only the up must still be remembered here to receive it later.
    if (!_pressTarget) {
        _pressTarget = NearestHandler<IPointerUpHandler>(hit);
    }
    SendTo(_pressTarget, &IPointerDownHandler::OnPointerDown, _pointer);
}

void EventSystem::Drag() {
    if (!_pointer.dragTarget || _pointer.delta == Vec2(0.0f)) {
        return;
    }
    if (!_pointer.isDragging) {
        // Measured from the press, not from the last step: from (100, 100) to (106, 108) is
        // exactly 10, which starts the drag.
        if (glm::distance(_pointer.position, _pointer.pressPosition) < kDragThreshold) {
            return;
        }
        BeginDrag();
    }
    SendTo(_pointer.dragTarget, &IDragHandler::OnDrag, _pointer);
}

/// A drag takes the gesture away from every other object.
void EventSystem::BeginDrag() {
    const Ref<SceneObject> dragged = _pointer.dragTarget;
    _pointer.isDragging = true;
    // An object that handles both drags and clicks keeps its click if it is released over itself.
    if (_clickTarget != dragged) {
        _clickTarget = nullptr;
    }
    if (_pressTarget != dragged) {
        // The up is sent early, and the exchange clears the target so that `EndGesture` does not
        // send it again.
        SendTo(std::exchange(_pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, _pointer);
    }
    SendTo(dragged, &IDragHandler::OnBeginDrag, _pointer);
}

void EventSystem::EndGesture(const Ref<SceneObject>& clicked) {
    _held = false;
    // The order is up, click, end of drag. `isDragging` and the press hit are cleared only
    // afterwards, so the handlers can still read them.
    SendTo(std::exchange(_pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, _pointer);
    // Two nulls are equal as well, but `SendTo` ignores a null target.
    if (std::exchange(_clickTarget, nullptr) == clicked) {
        SendTo(clicked, &IPointerClickHandler::OnPointerClick, _pointer);
    }
    if (_pointer.isDragging) {
        SendTo(_pointer.dragTarget, &IDragHandler::OnEndDrag, _pointer);
    }
    _pointer.isDragging = false;
    _pointer.pressHit = {};
    _pointer.ClearDragTarget();
}

}  // namespace platform
