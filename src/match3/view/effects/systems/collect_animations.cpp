/*
 * Turns collect intents into animations and locks the elements to them, so that the rules keep an
 * element until its view has played its part. The order in which the feature adds the systems
 * matters: a system that serves an intent clears it, and the broad matchers near the end get what
 * the special ones left. The collect matchers leave out elements that an animation already locks.
 * New combos take another path: the elements of their match are looked up by id and drawn
 * together, while a flag on the combo's view entity covers the pass before that animation exists.
 */
#include "match3/view/effects/systems/collect_animations.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/board_host.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "presentation/scene/elements/game_object_extension.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

// The lock exclusion makes an intent wait instead of vanish: an element still held by another
// animation does not match, and can match again with its intent intact once the lock has gone.
ecs::Matcher<GameEntity> UnlockedWith(GameMatcher intent) {
    return AllOf(GameMatcher::ViewElement, intent).NoneOf(GameMatcher::AnimationLocked);
}

ecs::Matcher<GameEntity> CollectedElements() {
    return UnlockedWith(GameMatcher::CollectAnimationIntent);
}

ecs::Matcher<GameEntity> CollectedGoalElements() {
    return UnlockedWith(GameMatcher::GoalElementCollectAnimationIntent);
}

// There is no condition on a view or a lock here, so the systems that use this matcher have to
// look up the view entity and cope with its absence.
ecs::Matcher<GameEntity> NewCombos() {
    return AllOf(GameMatcher::Position, GameMatcher::ComboMatch);
}

/// A system of either kind that asks the factory for animations.
template <class Base>
class Animating : public Base {
protected:
    Animating(const LevelScope& level, const ecs::Matcher<GameEntity>& matcher)
        : Base(level.game, matcher), _level(level), _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

using AnimatingGroupSystem = Animating<GroupExecuteSystemBase<GameEntity>>;
using AnimatingReactiveSystem = Animating<EntityReactiveSystem<GameEntity>>;

/// The sparkle of a matched crystal, unless it goes into a combo or to a goal.
class MatchCollectedEffectSystem final : public AnimatingReactiveSystem {
public:
    explicit MatchCollectedEffectSystem(const LevelScope& level)
        : Animating(level,
                    AllOf(GameMatcher::Crystal, GameMatcher::Matched, GameMatcher::Collected, GameMatcher::ViewElement)
                        .NoneOf(GameMatcher::GoalElementCollectAnimationIntent)) {}

private:
    void React(GameEntity& crystal) override {
        if (!crystal.viewElement().isCreated || crystal.hasMatchedCombo()) {
            return;
        }
        if (const Ref<SceneObject> view = GetView(crystal, _level.view)) {
            // No entity id is passed, so the sparkle runs beside the collect animation and does
            // not hold the crystal in the game.
            CreateGameAnimation(_level.animation, AnimationId::MatchDestroyEffect,
                                _animationFactory.CreateCrystalMatchedEffect(view));
        }
    }
};

// Plays the plain end of an element. Subclasses choose the elements through the matcher and may
// widen the lock through GetIdsToLock, but the handling of the intent is fixed here, since
// DoExecute is final.
class CollectAnimationSystemBase : public AnimatingGroupSystem {
protected:
    using AnimatingGroupSystem::AnimatingGroupSystem;

    /// The element, and whatever is held together with it.
    virtual std::vector<int> GetIdsToLock(GameEntity& element) const { return {GetId(element)}; }

private:
    void DoExecute(GameEntity& element) final {
        if (!element.viewElement().isCreated) {
            // The intent is kept on this path, so the element is tried again in a later pass, when
            // its view may exist.
            return;
        }
        if (const Ref<SceneObject> view = GetView(element, _level.view)) {
            HandleEntity(element, view);
        }
        // Cleared even when there was no view or no animation to play; otherwise the element would
        // match again in the next pass. In those cases it gets no lock from here.
        element.setCollectAnimationIntent(false);
    }

    void HandleEntity(GameEntity& element, const Ref<SceneObject>& view) {
        const Ref<IEventAnimation> collect = _animationFactory.CreateCollect(view, GetElementType(element));
        if (!collect) {
            return;
        }
        // The whole animation is the lock unless the view ties Destroy to kReady. Then the
        // animation is registered without ids and the lock ends at the event: if a one second
        // animation raised kReady after 0.4 seconds, the element would be free at 0.4 while its
        // view played on.
        Ref<IAnimation> lock = collect;
        if (GetCorrespondingEvent(*view, AnimationId::Destroy) == AnimationEvent::kReady) {
            CreateGameAnimation(_level.animation, AnimationId::Destroy, collect);
            lock = _animationFactory.CreateWaitForEvent(collect, AnimationEvent::kReady);
        }
        CreateGameAnimation(_level.animation, AnimationId::Destroy, lock, GetIdsToLock(element));
    }
};

class CoverCollectAnimationSystemBase final : public CollectAnimationSystemBase {
public:
    explicit CoverCollectAnimationSystemBase(const LevelScope& level)
        : CollectAnimationSystemBase(level, CollectedElements().AllOf(GameMatcher::CoverLayer)) {}

private:
    // The main layer element below is locked with the cover, so it is held until the cover has
    // finished. A cover without a position, or with nothing below it, locks itself alone.
    std::vector<int> GetIdsToLock(GameEntity& cover) const override {
        GameEntity* under =
            cover.hasPosition() ? GetAnyMainLayerElementAtPos(_level.game, cover.position().value) : nullptr;
        return under ? std::vector{GetId(cover), GetId(*under)} : std::vector{GetId(cover)};
    }
};

// It adds no condition to the shared matcher, so it would also take covers and matched crystals if
// it ran before their systems.
class DefaultCollectAnimationSystemBase final : public CollectAnimationSystemBase {
public:
    explicit DefaultCollectAnimationSystemBase(const LevelScope& level)
        : CollectAnimationSystemBase(level, CollectedElements()) {}
};

/// Flies an element to its goal, in place of its plain end. It holds its cell briefly, and its view all the way.
class BaseGoalElementCollectAnimationSystem : public AnimatingGroupSystem {
protected:
    using AnimatingGroupSystem::AnimatingGroupSystem;

    // The caller reads the pair by position: first the flight, which holds the view entity, then
    // the lock, which holds the game entity. Swapping them would keep the cell taken for the whole
    // flight.
    virtual AnimationWithLock CreateDestroyAnimation(const Ref<SceneObject>& view, const GameEntity& element,
                                                     int goalIndex) = 0;

private:
    void DoExecute(GameEntity& element) final {
        if (!element.viewElement().isCreated) {
            return;
        }
        // The view entity is needed besides its scene object, because the flight locks it by its
        // own id, apart from the element's.
        ViewEntity* viewEntity = GetViewEntity(element, _level.view);
        if (const Ref<SceneObject> view = GetView(viewEntity)) {
            const auto [flight, lock] =
                CreateDestroyAnimation(view, element, element.goalElementCollectAnimationIntent().goalIndex);
            CreateGameAnimation(_level.animation, AnimationId::Destroy, lock, {GetId(element)});
            CreateViewAnimation(_level.animation, AnimationId::Destroy, flight, {GetId(*viewEntity)});
        }
        // Both intents go together: with the collect intent left, a later system could play a
        // second end on a view that is already flying. The goal index has been read above, before
        // its component is removed.
        element.RemoveGoalElementCollectAnimationIntent();
        element.setCollectAnimationIntent(false);
    }
};

class GoalElementCollectAnimationSystem final : public BaseGoalElementCollectAnimationSystem {
public:
    explicit GoalElementCollectAnimationSystem(const LevelScope& level)
        : BaseGoalElementCollectAnimationSystem(level, CollectedGoalElements().AllOf(GameMatcher::MainLayer)) {}

private:
    AnimationWithLock CreateDestroyAnimation(const Ref<SceneObject>& view, const GameEntity& element,
                                             int goalIndex) override {
        return _animationFactory.CreateGoalElementCollect(view, goalIndex, GetElementType(element));
    }
};

class GoalStatuetteCollectAnimationSystem final : public BaseGoalElementCollectAnimationSystem {
public:
    explicit GoalStatuetteCollectAnimationSystem(const LevelScope& level)
        : BaseGoalElementCollectAnimationSystem(level, CollectedGoalElements().AllOf(GameMatcher::StatuetteHead)) {}

private:
    AnimationWithLock CreateDestroyAnimation(const Ref<SceneObject>& view, const GameEntity& head,
                                             int goalIndex) override {
        return _animationFactory.CreateStatuetteElementCollect(view, {head.size().width, head.size().height},
                                                               head.statuetteHead().direction, goalIndex);
    }
};

/// A goal element that does not fly only makes its goal pulse.
class DefaultGoalElementCollectAnimationSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    // The matcher accepts any goal element, so this system has to run after those that fly them,
    // or it would take their intents.
    explicit DefaultGoalElementCollectAnimationSystem(const LevelScope& level)
        : GroupExecuteSystemBase(level.game, CollectedGoalElements()), _host(level.Shared<IBoardHost>()) {}

private:
    void DoExecute(GameEntity& element) override {
        if (!element.viewElement().isCreated) {
            return;
        }
        // An InvalidOperationException is logged and goes no further, so one goal without a view
        // does not stop the pass, and the intent is still removed below.
        try {
            _host.GetGoalView(element.goalElementCollectAnimationIntent().goalIndex)->PlayUpdateAnimation();
        } catch (const InvalidOperationException& exception) {
            LogError(Concat("Exception during get IUIGoalRenderer : ", exception.what()));
        }
        // The collect intent stays, which lets a later system give the element its plain end.
        element.RemoveGoalElementCollectAnimationIntent();
    }

    IBoardHost& _host;
};

/// Draws the elements of a match into the cell of the combo that they make.
class ComboMatchCollectAnimationSystem final : public AnimatingReactiveSystem {
public:
    explicit ComboMatchCollectAnimationSystem(const LevelScope& level) : Animating(level, NewCombos()) {}

private:
    struct MatchViews {
        Ref<SceneObject> main;
        std::vector<Ref<SceneObject>> others;
    };

    void React(GameEntity& combo) override {
        ViewEntity* comboView = FindViewEntity(combo, _level.view);
        // The return comes before any intent is taken, so the matched elements can still be shown
        // by the later systems.
        if (!comboView) {
            return;
        }
        const SoundEffect sound = GetComboMatchSoundEffect(GetComboType(combo));
        // Besides finding the views, this call clears the collect intents, so the later systems
        // pass these elements over even if the gathering is skipped below.
        const MatchViews views = GetCollectedElements(combo);
        if (!views.main || views.others.empty()) {
            SkipGathering(combo, views, sound);
            return;
        }
        const auto [gathering, ready] = _animationFactory.CreateComboMatchCollect(views.main, views.others, sound);
        // One animation names both the combo and its view entity, so both are released at the same
        // moment. The matched elements are held separately, by the gathering itself.
        _level.animation.CreateEntity().AddAnimation({.id = AnimationId::Destroy,
                                                      .value = ready,
                                                      .gameEntityIds = {GetId(combo)},
                                                      .useStandardLock = true,
                                                      .viewEntityIds = {GetId(*comboView)}});
        CreateGameAnimation(_level.animation, AnimationId::Destroy, gathering,
                            combo.comboMatch().elementIds.value_or(std::vector<int>{}));
    }

    // Splits the views by cell. For a combo at (3,4) made from (2,4), (3,4) and (4,4), main is the
    // view at (3,4) and the other two land in others. Elements that are gone, or whose intent has
    // been served already, are left out.
    MatchViews GetCollectedElements(const GameEntity& combo) {
        MatchViews views;
        for (const int id : combo.comboMatch().elementIds.value_or(std::vector<int>{})) {
            GameEntity* element = _level.game.GetEntityWithId(id);
            if (!element || !element->isCollectAnimationIntent()) {
                continue;
            }
            element->setCollectAnimationIntent(false);
            const Ref<SceneObject> view = GetView(element, _level.view);
            if (view && element->position().value == combo.position().value) {
                views.main = view;
            } else if (view) {
                views.others.push_back(view);
            }
        }
        return views;
    }

    // The sound is still played without the gathering, except in a non-visual level. Views in
    // others mean that main was the missing one, as the caller comes here for no other reason
    // then, and that alone is worth a warning.
    void SkipGathering(const GameEntity& combo, const MatchViews& views, SoundEffect sound) {
        if (_level.animation.isNonVisual()) {
            return;
        }
        _level.Shared<IGameplaySoundFactory>().PlaySoundEffect(sound);
        if (!views.others.empty()) {
            LogWarn(Concat("Required view not not found. Combo pos: ", combo.position().value, " main: ", views.main,
                           " views:", Join(views.others, ", ")));
        }
    }
};

class MatchCollectAnimationSystem final : public AnimatingReactiveSystem {
public:
    explicit MatchCollectAnimationSystem(const LevelScope& level)
        : Animating(level, CollectedElements()
                               .AllOf(GameMatcher::Matched, GameMatcher::Crystal)
                               .NoneOf(GameMatcher::GoalElementCollectAnimationIntent)) {}

private:
    void React(GameEntity& crystal) override {
        if (const Ref<SceneObject> view = GetView(crystal, _level.view)) {
            CreateGameAnimation(_level.animation, AnimationId::MatchDestroyEffect,
                                _animationFactory.CreateMatchedCollect(view), {GetId(crystal)});
        }
        // Cleared with or without a view, so that the default system does not handle the crystal
        // again.
        crystal.setCollectAnimationIntent(false);
    }
};

}  // namespace

// Systems with narrow matchers come before the broad ones. Goal flights precede the pulse, which
// would take any goal intent, and the combo gathering precedes the matched crystals, whose collect
// intents it has to claim first. The default system takes what remains and so stays last.
CollectAnimationFeature::CollectAnimationFeature(const SystemSource& systems) {
    Add(systems.Create<MatchCollectedEffectSystem>());
    Add(systems.Create<CoverCollectAnimationSystemBase>());
    Add(systems.Create<GoalElementCollectAnimationSystem>());
    if (systems.level().traits.statuette) {
        Add(systems.Create<GoalStatuetteCollectAnimationSystem>());
    }
    Add(systems.Create<DefaultGoalElementCollectAnimationSystem>());
    Add(systems.Create<ComboMatchCollectAnimationSystem>());
    Add(systems.Create<MatchCollectAnimationSystem>());
    Add(systems.Create<DefaultCollectAnimationSystemBase>());
}

ComboMatchCollectDeferViewCreationSystem::ComboMatchCollectDeferViewCreationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, NewCombos()),
      _views(level.view),
      _lockGroup(level.view.GetGroup(ViewMatcher::ComboElementCollectAnimationLock)) {}

// The flag is set on the view entity, not on the combo, because it is the creation of the view
// that has to wait. A combo without a view entity needs no flag.
void ComboMatchCollectDeferViewCreationSystem::React(GameEntity& combo) {
    if (ViewEntity* view = FindViewEntity(combo, _views)) {
        view->setComboElementCollectAnimationLock(true);
    }
}

// Works on the group rather than on a list of its own, so it reaches the flagged views without
// React having to remember them.
void ComboMatchCollectDeferViewCreationSystem::Cleanup() {
    for (ViewEntity& view : _lockGroup) {
        view.setComboElementCollectAnimationLock(false);
    }
}

// A destroyed view entity that still has its View component does not match, so it stays until that
// component has been removed.
ViewEntityCleanupSystem::ViewEntityCleanupSystem(const LevelScope& level)
    : EntityCleanupSystem(level.view, AllOf(ViewMatcher::Destroyed).NoneOf(ViewMatcher::View)) {}

}  // namespace calverin
