// The tasks that move a named view across the current location. The camera's moves derive from them.
#pragma once

#include "base/math.h"
#include "core/poolable.h"
#include "presentation/views/view_error_code.h"
#include "presentation/views/view_task.h"

namespace calverin {

class IAnimationFactory;
class IIsoMovable;
class IIsoView;
class ISceneView;
class ISceneViewController;

class ViewMoveTaskBase : public DomainTask<ViewErrorCode, LogSection::View, Poolable<ViewTask>> {
protected:
    ViewMoveTaskBase(ISceneViewController& sceneViewController, IApplicationManager& applicationManager,
                     ICoroutineRunner& coroutineRunner)
        : DomainTask(applicationManager, coroutineRunner), _sceneViewController(sceneViewController) {}

    void Setup(std::string viewName, float timeSeconds);
    /// Empty when there is none.
    virtual Ref<IIsoMovable> GetSceneMovableObject(ISceneView& sceneView) const;

    ISceneViewController& _sceneViewController;
    std::string _viewName;
    float _timeSeconds = 0;
};

/// A move of at most a frame, or to where the view nearly is, is made at once.
class ViewMoveToTask : public ViewMoveTaskBase {
public:
    static constexpr float MIN_FINAL_POINT_DISTANCE = 0.05f;

    using Inject = Deps<ISceneViewController, IAnimationFactory, IApplicationManager, ICoroutineRunner>;
    ViewMoveToTask(ISceneViewController& sceneViewController, IAnimationFactory& animationFactory,
                   IApplicationManager& applicationManager, ICoroutineRunner& coroutineRunner)
        : ViewMoveTaskBase(sceneViewController, applicationManager, coroutineRunner),
          _animationFactory(animationFactory) {}

    void Setup(const Vec3& position, std::string viewName, float timeSeconds);

private:
    void DoExecuteIfSetup() override;

    IAnimationFactory& _animationFactory;
    Vec3 _position{0};
};

/// Aims at where the other view is when the move starts.
class ViewMoveToAnotherViewTask : public ViewMoveTaskBase {
public:
    using Inject = Deps<ISceneViewController, IApplicationManager, ICoroutineRunner>;
    ViewMoveToAnotherViewTask(ISceneViewController& sceneViewController, IApplicationManager& applicationManager,
                              ICoroutineRunner& coroutineRunner)
        : ViewMoveTaskBase(sceneViewController, applicationManager, coroutineRunner) {}

    void Setup(std::string viewName, std::string entityName, float timeSeconds);

protected:
    virtual void MoveToView(const Ref<IIsoView>& target);

private:
    void DoExecuteIfSetup() override;

    std::string _entityName;
};

}  // namespace calverin
