// One lock flag and everything that holds it. The flag changes inside the change of its sources, not at a fixed point
// of the pass, and stays on an entity for as long as any source concerns that entity.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "match3/model/queries/animation_queries.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

template <class E>
class FeatureLock final : public SystemBase {
public:
    using Flag = typename E::ComponentId;

    FeatureLock(IdContext<E>& context, Flag flag) : _context(context), _flag(flag) {}

    /// Locks the entities that the matcher accepts.
    FeatureLock& While(const ecs::Matcher<E>& matcher) {
        const ecs::Group<E> group = _context.GetGroup(matcher);
        HoldWhere([group](const E& entity) { return group.Contains(entity); });
        return RefreshOn(group, [this](E& entity, const ecs::Component&) { Refresh(entity); });
    }

    /// Locks the entities that these animations name.
    FeatureLock& WhileAnimatedBy(const AnimationGroup& animations) {
        HoldWhere([animations](const E& entity) {
            return entity.hasId() && animations.entities().Any([id = entity.id().value](AnimationEntity& animation) {
                const std::vector<int>& ids = GetReferencedIds<E>(animation);
                return std::find(ids.begin(), ids.end(), id) != ids.end();
            });
        });
        return RefreshOn(animations, [this](AnimationEntity& animation, const ecs::Component& component) {
            // A copy: the flag's own events may end the animation.
            for (const int id : std::vector(GetReferencedIds<E>(animation, component))) {
                if (E* entity = _context.GetEntityWithId(id)) {
                    Refresh(*entity);
                }
            }
        });
    }

    /// Locks all of `targets` while `causes` has any member.
    template <class Cause>
    FeatureLock& WhileAny(const ecs::Group<Cause>& causes, const ecs::Group<E>& targets) {
        HoldWhere([causes, targets](const E& entity) { return !causes.empty() && targets.Contains(entity); });
        RefreshOn(targets, [this](E& target, const ecs::Component&) { Refresh(target); });
        return RefreshOn(causes, [this, targets](Cause&, const ecs::Component&) {
            for (E& target : targets) {
                Refresh(target);
            }
        });
    }

    /// The parts of the sources above, for one of another shape: a test, and the events that may change its answer.
    FeatureLock& HoldWhere(std::function<bool(const E&)> isLocked) {
        _sources.push_back(std::move(isLocked));
        return *this;
    }

    template <class Watched>
    FeatureLock& RefreshOn(const ecs::Group<Watched>& group,
                           std::type_identity_t<std::function<void(Watched&, const ecs::Component&)>> refresh) {
        const GroupSubscriptions::Handler<Watched> handler = Bind(this, std::move(refresh));
        _watches.push_back([this, group, handler] { _subscriptions.Add(group, handler, handler); });
        return *this;
    }

    void Refresh(E& entity) {
        const auto concernsEntity = [&entity](const auto& isLocked) { return isLocked(entity); };
        SetLockFlag(entity, _flag, std::any_of(_sources.begin(), _sources.end(), concernsEntity));
    }

    void Initialize() override {
        for (const auto& subscribe : _watches) {
            subscribe();
        }
    }

    void TearDown() override { _subscriptions.Clear(); }

private:
    IdContext<E>& _context;
    Flag _flag;
    std::vector<std::function<bool(const E&)>> _sources;
    std::vector<std::function<void()>> _watches;
    GroupSubscriptions _subscriptions;
};

}  // namespace calverin
