/*
 * Animates a window through textures of it instead of its live content. DoExecuteIfSetup settles
 * the layout and starts Render, which waits for the end of the frame and calls
 * CreatePictureAnimation. That takes the pictures with a separate camera, puts them on images
 * under the window and returns the task that moves them. The window's layer is the shared state:
 * hidden while the images play, on the rendering layer only during a shot, and back on the UI's
 * layer in OnComplete. The character version overrides CreatePictureAnimation to take two
 * pictures.
 */
#include "ui/animation/effects/window_snapshot_animations.h"

#include "app/engine/coroutine_runner.h"
#include "localization/lang.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

constexpr float kOpenSeconds = 0.6f;
constexpr float kCloseSeconds = 0.33f;
// The strength of the Back easing, not a scale. With the usual Back curve it carries the picture
// about 4 percent past full size.
constexpr float kZoomOvershoot = 1.04f;
constexpr float kCharacterSlideSeconds = 0.5f;
// The canvas width for which a character's horizontal offset is given.
constexpr float kCharacterOffsetCanvasWidth = 1920;

/// The one camera that takes all pictures, set to see the rendering layer as `target` would.
Ref<Camera> RenderingCameraFor(const Camera& target) {
    Scene& scene = target.engine().scene();
    // The holder is inactive, so the search must include inactive objects, or a new camera would
    // be made for each picture.
    Ref<SceneObject> holder = scene.Find("RenderingCamera", Inactive::Include);
    if (!holder) {
        holder = scene.Create("RenderingCamera");
        // Kept inactive so that the camera draws only when Render is called on it.
        holder->SetActive(false);
    }
    const Ref<Camera> camera = holder->GetOrAddComponent<Camera>();
    // Copied anew each time to follow changes of the target. The settings below must come after
    // it, as the copy would overwrite them.
    camera->CopyFrom(target);
    camera->setClear(CameraClear::SolidColor);
    // A transparent ground leaves the parts of the picture that the window does not cover
    // see-through.
    camera->setBackgroundColor(Color::Clear());
    camera->setCullingMask(1U << layers::kRendering);
    return camera;
}

Canvas& RootCanvasOf(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(Inactive::Include)->rootCanvas();
}

}  // namespace

NewOpenCloseWindowAnimation::NewOpenCloseWindowAnimation(IUIAnimationFactory& animationFactory,
                                                         ICoroutineRunner& coroutineRunner)
    : _animationFactory(animationFactory), _coroutineRunner(coroutineRunner) {}

void NewOpenCloseWindowAnimation::Setup(Ref<UITransformComponent> animatedTransform, bool isOpening) {
    _animatedTransform = Require(std::move(animatedTransform), "animatedTransform");
    _isOpening = isOpening;
    SetupComplete();
}

void NewOpenCloseWindowAnimation::DoExecuteIfSetup() {
    // The layout is settled now, so that the picture shows final sizes and positions.
    if (RectTransform* parent = RectTransform::Of(window()).parent()) {
        ForceRebuildLayoutImmediate(*parent);
    }
    // An opening window must not flash up before its picture exists. A closing one stays visible
    // until TakePicture hides it.
    if (_isOpening) {
        window().setLayer(layers::kHidden);
    }
    _coroutine = _coroutineRunner.InvokeCoroutine(Render());
}

void NewOpenCloseWindowAnimation::OnComplete() {
    Animation::OnComplete();
    // If the animation ends before the end of the frame, the routine must not take a picture
    // afterwards.
    _coroutineRunner.InterruptCoroutine(_coroutine);
    window().setLayer(layers::kUI);
    // The exchange empties the list, so another run starts without the destroyed images.
    for (const Ref<SceneObject>& image : std::exchange(_images, {})) {
        image->DestroyImmediate();
    }
}

SceneObject& NewOpenCloseWindowAnimation::window() const {
    return _animatedTransform->object();
}

Routine NewOpenCloseWindowAnimation::Render() {
    // Keeps the animation alive while the routine is suspended.
    const auto self = Self(this);
    co_await WaitForEndOfFrame();
    Ref<IAnimation> animation;
    try {
        animation = CreatePictureAnimation();
    } catch (const Exception&) {
        FailWithException(AnimationErrorCode::PLAY_FAILED_UNKNOWN, "Can't take the window's picture",
                          Lang::animationErrorPlayFailedMsg);
        co_return;
    }
    ExecuteChildTaskAndComplete(animation);
}

Ref<IAnimation> NewOpenCloseWindowAnimation::CreatePictureAnimation() {
    return CreateZoom(CreateRawImage(TakePicture()));
}

// The root canvas is lent to the rendering camera for one shot and then given back. The window is
// left hidden, so a second call moves it to the rendering layer again.
Ref<Texture> NewOpenCloseWindowAnimation::TakePicture() {
    Canvas& root = RootCanvasOf(window());
    const Ref<Camera> uiCamera = root.worldCamera();
    const Ref<Camera> camera = RenderingCameraFor(*uiCamera);
    const Ref<RenderTexture> picture = Make<RenderTexture>(uiCamera->pixelSize());

    camera->setTargetTexture(picture);
    root.setWorldCamera(camera);
    window().setLayer(layers::kRendering);
    camera->Render();
    window().setLayer(layers::kHidden);
    root.setWorldCamera(uiCamera);
    camera->setTargetTexture(nullptr);
    return picture;
}

Ref<RawImage> NewOpenCloseWindowAnimation::CreateRawImage(Ref<Texture> picture) {
    const Ref<SceneObject> holder = window().CreateChild("RawImage");
    _images.push_back(holder);
    // The image is a child of the hidden window and needs the UI's layer, and a canvas of its own,
    // to be seen.
    holder->setLayer(layers::kUI);
    RectTransform::Ensure(*holder)->StretchOverParent();
    holder->AddComponent<Canvas>();
    const Ref<RawImage> image = holder->AddComponent<RawImage>();
    image->setTexture(std::move(picture));
    return image;
}

// Opening runs alpha and scale from 0 to 1 in 0.6 s, closing from 1 to 0 in 0.33 s. Only the image
// is scaled, not the window, so a second image beside it is unaffected.
Ref<IAnimation> NewOpenCloseWindowAnimation::CreateZoom(const Ref<RawImage>& image) {
    const float from = _isOpening ? 0 : 1;
    const float to = 1 - from;
    const float seconds = _isOpening ? kOpenSeconds : kCloseSeconds;
    const auto setAlpha = [image](float alpha) { image->setColor(image->color().WithAlpha(alpha)); };

    // Applied at once, so that the image does not show at full size before the first step of the
    // tween.
    setAlpha(from);
    image->object().setLocalScale({from, from, 1});
    return _animationFactory.CreateTweenAnimation(
        Make<Sequence>()
            ->Append(TweenBetween(from, to, setAlpha, seconds))
            ->Join(TweenScale(image->object(), Vec3(to, to, 1), seconds)
                       ->SetEase(_isOpening ? Ease::OutBack : Ease::InBack, kZoomOvershoot)));
}

void NewOpenCloseWindowWithCharacterAnimation::Setup(Ref<UITransformComponent> animatedTransform,
                                                     Ref<IWindowWithCharacterAnimationComponent> animationComponent,
                                                     bool isOpening) {
    // Stored before the base Setup, which declares the setup complete.
    _animationComponent = Require(std::move(animationComponent), "animationComponent");
    NewOpenCloseWindowAnimation::Setup(std::move(animatedTransform), isOpening);
}

void NewOpenCloseWindowWithCharacterAnimation::DoExecuteIfSetup() {
    _animationComponent->PrepareRender();
    NewOpenCloseWindowAnimation::DoExecuteIfSetup();
}

// The component's calls bracket the shots: each Before call arranges the window for the picture
// that follows, and the After call comes once both are taken. The images are made only after that,
// so the first cannot get into the second picture.
Ref<IAnimation> NewOpenCloseWindowWithCharacterAnimation::CreatePictureAnimation() {
    _animationComponent->BeforeWindowRender();
    if (!_animationComponent->isAnimateCharacter()) {
        return NewOpenCloseWindowAnimation::CreatePictureAnimation();
    }
    const Ref<Texture> windowPicture = TakePicture();
    _animationComponent->BeforeCharacterRender();
    const Ref<Texture> characterPicture = TakePicture();
    _animationComponent->AfterCharacterRender();

    // Braces evaluate from left to right, so the window's image is created first and the
    // character's becomes the later child.
    return animationFactory().CreateParallelAnimation(
        {CreateZoom(CreateRawImage(windowPicture)), CreateCharacterAnimation(*CreateRawImage(characterPicture))});
}

Ref<IAnimation> NewOpenCloseWindowWithCharacterAnimation::CreateCharacterAnimation(RawImage& image) {
    const float canvasWidth = RootCanvasOf(image.object()).rectTransform().rect().width;
    // Scales the offset to the real canvas. An offset of 480 on a canvas 2400 wide gives -480 *
    // 2400 / 1920 = -600, which is to the left.
    const float away = -_animationComponent->characterHorizontalOffset() * canvasWidth / kCharacterOffsetCanvasWidth;
    const float from = isOpening() ? away : 0;
    const auto setX = [rect = Self(&image.rectTransform())](float x) { rect->setAnchoredPosition({x, 0}); };

    setX(from);
    // The end is whichever of the two places is not the start: opening goes from -600 to -600 -
    // -600 = 0, closing from 0 to -600 - 0 = -600.
    return animationFactory().CreateTweenAnimation(TweenBetween(from, away - from, setX, kCharacterSlideSeconds));
}

}  // namespace calverin
