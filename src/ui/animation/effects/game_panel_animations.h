// How the game screen's panels answer what reaches them from the board.
#pragma once

#include <vector>

#include "core/injection/container.h"
#include "presentation/animation/animation.h"

namespace calverin {

class IGameplaySoundFactory;
class IObjectManager;
class IUIAnimated;
class IUIAnimationFactory;
class IUIGoalRenderer;

/// A goal's icon pulses, with a flash or, once the goal is met, with its check mark.
class GoalCollectAnimation final : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory>;
    explicit GoalCollectAnimation(IUIAnimationFactory& animationFactory) : _animationFactory(animationFactory) {}

    void Setup(Ref<IUIGoalRenderer> goalView, bool playSetCompleteState);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override;

    IUIAnimationFactory& _animationFactory;
    Ref<IUIGoalRenderer> _goalView;
    bool _playSetCompleteState = false;
};

/// One lightning on the accumulative bonus's panel.
class AccumulativeBonusLightningAnimation final : public Animation {
public:
    using Inject = Deps<IGameplaySoundFactory, IObjectManager>;
    AccumulativeBonusLightningAnimation(IGameplaySoundFactory& gameplaySoundFactory, IObjectManager& objectManager)
        : _gameplaySoundFactory(gameplaySoundFactory), _objectManager(objectManager) {}

    /// Borrows an idle piece from `pull`, or adds a copy of `skeletalAnimated` to it. The list belongs to the panel
    /// that `skeletalAnimated` is a part of.
    void Setup(std::vector<Ref<IUIAnimated>>& pull, Ref<IUIAnimated> skeletalAnimated);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<IUIAnimated> TakePiece();
    void OnPlayed(const Result& result);

    IGameplaySoundFactory& _gameplaySoundFactory;
    IObjectManager& _objectManager;
    std::vector<Ref<IUIAnimated>>* _pull = nullptr;
    Ref<IUIAnimated> _skeletalAnimated;
    Ref<IUIAnimated> _currentAnimation;
};

}  // namespace calverin
