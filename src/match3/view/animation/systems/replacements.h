// Shows one element taking the place of another, in the manner of whatever caused it.
#pragma once

#include <map>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

class GameTemplateProvider;

/// The template's casket curve that is nearest in direction, fitted between the points. Empty when there is none.
Ref<IBezierCurve> GetCasketReplaceCurve(GameTemplateProvider& templateProvider, const Vec3& fromViewPosition,
                                        const Vec3& toViewPosition);

class ReplaceElementAnimationSystem final : public GroupReactiveSystem<StateEntity> {
public:
    explicit ReplaceElementAnimationSystem(const LevelScope& level);

private:
    struct Replacement {
        GameEntity& oldElement;
        GameEntity& newElement;
        ViewEntity& newViewEntity;
        Ref<SceneObject> oldView;
        Ref<SceneObject> newView;
    };

    struct OpenCasket {
        Ref<IEventAnimation> opening;
        int crystalsSent = 0;
    };

    void DoExecute(const StateEntities& records) override;

    std::optional<Replacement> Read(const StateEntity& record) const;
    void Animate(const StateEntity& record, const Replacement& replacement);
    /// Each fills in the main request, which by default locks both elements, and makes any others itself.
    void AnimateAccumulativeBonus(const Replacement& replacement, AnimationComponent& main);
    void AnimateRainbowSuperCombo(const Replacement& replacement, int superComboId, AnimationComponent& main);
    void AnimatePassiveBooster(const Replacement& replacement, AnimationComponent& main);
    Ref<IAnimation> CreateCasketCrystalAnimation(const Replacement& replacement, int casketId);
    OpenCasket& Open(GameEntity& casket);
    Position GetRainbowCell(int superComboId) const;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    IFieldView& _fieldView;
    GameTemplateProvider& _templateProvider;
    /// By the casket's id, for one run.
    std::map<int, OpenCasket> _casketActivateAnimationsBuffer;
};

}  // namespace calverin
