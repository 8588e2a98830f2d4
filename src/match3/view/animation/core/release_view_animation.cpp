/*
 * Returns a held view to its factory once, on execution or disposal, by clearing the pointer
 * before the release.
 */
#include "match3/view/animation/core/release_view_animation.h"

#include "match3/view/factories/gameplay_view_factory.h"

namespace calverin {

void ReleaseViewAnimation::DoExecute() {
    Release();
    Succeed();
}

void ReleaseViewAnimation::Release() {
    if (const Ref<SceneObject> view = std::exchange(_view, nullptr)) {
        _viewFactory.ReleaseElementView(view);
    }
}

}  // namespace calverin
