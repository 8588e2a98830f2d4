// The step of a sequence that gives a borrowed view back to the pool.
#pragma once

#include "presentation/animation/animation.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IGameplayViewFactory;

/// If the sequence never gets this far, the view goes back when the step is disposed.
class ReleaseViewAnimation final : public Animation {
public:
    ReleaseViewAnimation(IGameplayViewFactory& viewFactory, Ref<SceneObject> view)
        : _viewFactory(viewFactory), _view(std::move(view)) {}

private:
    void DoExecute() override;
    void DoManagedDispose() override { Release(); }
    void Release();

    IGameplayViewFactory& _viewFactory;
    Ref<SceneObject> _view;
};

}  // namespace calverin
