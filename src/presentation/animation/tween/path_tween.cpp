/*
 * Moves an object along a bezier path with a tween of its own kind. DoPath hands the path to the
 * tween, DoApply places the object at each step, and DoRetire destroys the path.
 */
#include "presentation/animation/tween/path_tween.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/value_tweens.h"
#include "presentation/scene/bezier/bezier_curve.h"

namespace calverin {
namespace {

class BezierPathTween final : public Tween {
public:
    BezierPathTween(SceneObject& target, Ref<IBezierCurve> path, float duration, bool isRotation)
        : Tween(duration, kDefaultEase), _target(Self(&target)), _path(std::move(path)), _isRotation(isRotation) {}

private:
    void DoApply(double progress) override {
        // A rewind may come after the end, when the path is gone.
        if (!_path) {
            return;
        }
        const CurvePointTransform point = _path->GetPointAndRotation2D(static_cast<float>(progress));
        _target->setPosition(point.position);
        if (_isRotation) {
            _target->setRotation(point.rotation);
        }
    }

    // The member is emptied before Destroy runs, so that a later DoApply finds no path and returns
    // instead of using a destroyed one.
    void DoRetire() override { std::exchange(_path, nullptr)->Destroy(); }

    // Weak, so that the tween does not keep the object alive.
    Weak<SceneObject> _target;
    Ref<IBezierCurve> _path;
    bool _isRotation;
};

}  // namespace

// The path must not be null, as DoApply and DoRetire take an empty one to mean a retired tween.
Ref<Tween> DoPath(SceneObject& target, Ref<IBezierCurve> path, float duration, bool isRotation) {
    return Make<BezierPathTween>(target, Require(std::move(path), "path"), duration, isRotation)
        ->SetTarget(Self(&target));
}

}  // namespace calverin
