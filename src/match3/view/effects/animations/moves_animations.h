// How the moves counter changes, and how added moves reach it.
#pragma once

#include "match3/model/animation_id.h"
#include "match3/view/effects/animations/board_effect.h"
#include "presentation/animation/basic_animations.h"

namespace platform {
class Label;
}

namespace calverin {

class IUIGamePanel;

/// A copy of the label pops away with the old number, while the label fades in with the new one.
class MovesCountAnimation final : public TweenAnimation {
public:
    using Inject = Deps<ITweenManager, IObjectManager>;
    MovesCountAnimation(ITweenManager& tweenManager, IObjectManager& objectManager)
        : TweenAnimation(tweenManager), _objectManager(objectManager) {}

    void Setup(Ref<IUIGamePanel> gamePanel, int movesCount, float delaySeconds);

private:
    Ref<Tween> CreateTween() override;
    void OnComplete() override;

    void InsertPop(Sequence& sequence);
    void ShowOldNumber();

    IObjectManager& _objectManager;
    Ref<IUIGamePanel> _gamePanel;
    int _movesCount = 0;
    float _delaySeconds = 0;
    Ref<platform::Label> _label;
    Ref<platform::Label> _copy;
};

/// A token that flies to the counter. Raises "Ready" once it has been applied there.
class AddMovesAnimation final : public BoardEffect {
public:
    struct Flight {
        AnimationId effectId = AnimationId::None;
        Vec3 startPosition{0};
        Vec3 targetPosition{0};
        float travelTimeSeconds = 0;
        bool playAppear = false;
    };

    using BoardEffect::BoardEffect;

    void Setup(View uiAnimationContainer, const Flight& flight);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<IAnimation> CreatePlay(std::string_view name, bool ignoreMixing);
    bool CheckPlayed(const TaskResult& result, std::string_view name);
    void OnAppeared(const TaskResult& result);
    void Fly();
    void OnArrived(const TaskResult& result);
    void OnApplied(const TaskResult& result);

    View _uiAnimationContainer;
    Flight _flight;
    View _moves;
};

}  // namespace calverin
