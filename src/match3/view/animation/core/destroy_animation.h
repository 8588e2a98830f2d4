// The end of a crystal whose view is a plain sprite: it rides on a bone of an effect that does the animating.
#pragma once

#include "match3/model/animation_id.h"
#include "match3/view/animation/core/event_animation.h"

namespace calverin {

class IFieldView;
class IGameplayAnimationFactory;

class DestroyAnimation final : public PoolableEventAnimation {
public:
    using Inject = Deps<IGameplayAnimationFactory>;
    explicit DestroyAnimation(IGameplayAnimationFactory& animationFactory) : _animationFactory(animationFactory) {}

    void Setup(IFieldView& fieldView, Ref<SceneObject> sourceView, AnimationId collectAnimationId);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _sourceView = nullptr; }

    IGameplayAnimationFactory& _animationFactory;
    IFieldView* _fieldView = nullptr;
    Ref<SceneObject> _sourceView;
    AnimationId _animationId = AnimationId::None;
};

}  // namespace calverin
