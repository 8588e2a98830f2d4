// What comes of holding a finger on an object: the arrow that announces the customization window, or a refusal.
#pragma once

#include "core/feature/task_base.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "story/location/spare_views.h"

namespace calverin {

class IAnimationFactory;
class ILocationCamera;
class ISceneViewController;

/// Whether a long press on it opens the window: it shows a variant, and the story has not locked it.
inline bool CanBeRestyled(const Ref<ICustomizableObject>& object) {
    return object && !object->isDefaultState() && !object->isLocked();
}

/// Field: animatedView, which has "ShowLabel".
class NotAllowedLabel final : public View {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<IAnimatedView>& animatedView() const { return _animatedView; }

private:
    Ref<IAnimatedView> _animatedView;
};

/// A press during which the camera has moved was a drag or a pinch, and succeeds without data.
class LongTapTaskBase : public DomainTask<CustomizableErrorCode, LogSection::CustomizableObject> {
public:
    static constexpr float kDelaySeconds = 0.5f;
    static constexpr float DISTANCE_TOLERANCE = 0.05f;
    static constexpr float CAMERA_ZOOM_TOLERANCE = 0.01f;

    using Inject = Deps<IAnimationFactory, ISceneViewController>;
    LongTapTaskBase(IAnimationFactory& animationFactory, ISceneViewController& sceneViewController)
        : _animationFactory(animationFactory), _sceneViewController(sceneViewController) {}

protected:
    virtual void OnLongTapComplete() = 0;

    /// Without a view, the task fails with that description.
    void PlayOrFail(const Ref<IAnimatedView>& view, AnimationId animation, std::string description,
                    TaskDidExecuteCallback onPlayed);

private:
    void DoExecuteIfSetup() final;
    void OnDelayComplete(const TaskResult& result);

    IAnimationFactory& _animationFactory;
    ISceneViewController& _sceneViewController;
    Ref<ILocationCamera> _camera;
    Vec3 _camPosition{0};
    float _camZoom = 0;
};

/// Its data is true when the window may open.
class DelayBeforeShowCustomizationWindowTask final : public LongTapTaskBase {
public:
    static constexpr float ARROW_UP_OFFSET = 0.3f;

    using LongTapTaskBase::LongTapTaskBase;

    void Setup(Ref<ICustomizableObject> customizableObj, Ref<SpareViews<ICustomizableArrow>> arrows,
               const Vec3& position);

    const Ref<ICustomizableObject>& customizableObject() const { return _customizableObject; }

private:
    void OnLongTapComplete() override;
    void OnArrowShown(const TaskResult& result);
    void DoManagedDispose() override;

    Ref<ICustomizableObject> _customizableObject;
    Ref<SpareViews<ICustomizableArrow>> _arrows;
    Ref<ICustomizableArrow> _arrow;
    Vec3 _position{0};
};

class CustomizationNotAllowedTask final : public LongTapTaskBase {
public:
    using LongTapTaskBase::LongTapTaskBase;

    void Setup(const Vec3& position, Ref<SpareViews<NotAllowedLabel>> notAllowedLabelsPool);

    /// While the label shows.
    bool isPlayed() const { return _isPlayed; }

private:
    void OnLongTapComplete() override;
    void OnLabelShown(const TaskResult& result);
    void DoManagedDispose() override;

    Ref<SpareViews<NotAllowedLabel>> _notAllowedLabelsPool;
    Ref<NotAllowedLabel> _notAllowedLabel;
    Vec3 _position{0};
    bool _isPlayed = false;
};

}  // namespace calverin
