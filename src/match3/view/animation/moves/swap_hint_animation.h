// Shows the player a move, over and over until it is interrupted. Then every view is as it was.
#pragma once

#include "app/engine/object_manager.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

class IGameplayViewFactory;

class SwapHintAnimation final : public Animation {
public:
    SwapHintAnimation(IGameplayViewFactory& gameplayViewFactory, IObjectManager& objectManager,
                      IGameplayAnimationFactory& animationFactory, IFieldView& fieldView, SwapHint hint);

private:
    void DoExecute() override;
    void OnComplete() override;
    void DoManagedDispose() override { _hint = {}; }

    void PlaySuperComboHint();
    void PlayTweenHint();
    /// The source leans towards the target with its glow, by `reach` and then `settle`, and comes back.
    Ref<Sequence> CreateNudge(float reach, float settle, float scale);
    void InsertMatchHint(Sequence& hint);
    void InsertComboHint(Sequence& hint);
    Ref<SceneObject> PlayEffect(std::string_view animationName, const SceneObject& over);

    IGameplayViewFactory& _gameplayViewFactory;
    IObjectManager& _objectManager;
    IGameplayAnimationFactory& _animationFactory;
    IFieldView& _fieldView;
    SwapHint _hint;

    Ref<Sequence> _tween;
    std::vector<Ref<SceneObject>> _currentAnimations;
    std::vector<std::pair<Ref<SceneObject>, SortingLayer>> _initialLayers;
};

}  // namespace calverin
