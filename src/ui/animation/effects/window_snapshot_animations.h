// A window opens and closes as a picture of itself: the live one waits on a layer that no camera draws.
#pragma once

#include <vector>

#include "platform/scene/routine.h"
#include "ui/animation/ui_animation_factory.h"

namespace platform {
class RawImage;
class Texture;
}  // namespace platform

namespace calverin {

class ICoroutineRunner;

/// However it ends, the pictures are destroyed and the window is back on the UI's layer.
class NewOpenCloseWindowAnimation : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory, ICoroutineRunner>;
    NewOpenCloseWindowAnimation(IUIAnimationFactory& animationFactory, ICoroutineRunner& coroutineRunner);

    /// The transform is that of the window's own canvas.
    void Setup(Ref<UITransformComponent> animatedTransform, bool isOpening);

protected:
    /// Takes the pictures, and makes what moves them.
    virtual Ref<IAnimation> CreatePictureAnimation();

    void DoExecuteIfSetup() override;
    void OnComplete() override;

    bool isOpening() const { return _isOpening; }
    IUIAnimationFactory& animationFactory() const { return _animationFactory; }
    /// The window as it is now, over the whole screen.
    Ref<Texture> TakePicture();
    Ref<RawImage> CreateRawImage(Ref<Texture> picture);
    Ref<IAnimation> CreateZoom(const Ref<RawImage>& image);

private:
    SceneObject& window() const;
    Routine Render();

    IUIAnimationFactory& _animationFactory;
    ICoroutineRunner& _coroutineRunner;
    Ref<UITransformComponent> _animatedTransform;
    bool _isOpening = false;
    RoutineHandle _coroutine;
    std::vector<Ref<SceneObject>> _images;
};

/// The window's character is a picture of its own, which slides while the window's zooms.
class NewOpenCloseWindowWithCharacterAnimation final : public NewOpenCloseWindowAnimation {
public:
    using NewOpenCloseWindowAnimation::NewOpenCloseWindowAnimation;

    void Setup(Ref<UITransformComponent> animatedTransform,
               Ref<IWindowWithCharacterAnimationComponent> animationComponent, bool isOpening);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _animationComponent = nullptr; }
    Ref<IAnimation> CreatePictureAnimation() override;
    Ref<IAnimation> CreateCharacterAnimation(RawImage& image);

    /// The window's task, which runs this animation and keeps it.
    Weak<IWindowWithCharacterAnimationComponent> _animationComponent;
};

}  // namespace calverin
