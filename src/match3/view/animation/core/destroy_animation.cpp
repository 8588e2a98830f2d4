/*
 * Plays the collect animation of a "Crystal" effect where the source view stands, with that view
 * riding on the effect's "Element" bone. Setup stores the inputs and must come before execution,
 * which hands all the work to one customizable animation and completes with it.
 */
#include "match3/view/animation/core/destroy_animation.h"

#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/gameplay_view_settings.h"

namespace calverin {

void DestroyAnimation::Setup(IFieldView& fieldView, Ref<SceneObject> sourceView, AnimationId collectAnimationId) {
    _sourceView = Require(std::move(sourceView), "sourceView");
    if (collectAnimationId == AnimationId::None) {
        throw ArgumentException("collectAnimationId should be specified");
    }
    // Kept as a plain pointer, so the field view must still exist when the animation executes.
    _fieldView = &fieldView;
    _animationId = collectAnimationId;
    SetupComplete();
}

void DestroyAnimation::DoExecuteIfSetup() {
    // The position is read now, not in Setup. The follower carries no original values, so the
    // source view is not moved back afterwards, and only the effect's own view is released.
    ExecuteChildTaskAndComplete(_animationFactory.CreateCustomizable()
                                    ->SetTarget(Asset::GameplayAnimation("Crystal", true),
                                                _fieldView->animationContainer(), _sourceView->position())
                                    ->SetAnimation(_animationId)
                                    ->SetTargetSortingGroup(GameplayViewSettings::kMainLayer, 0)
                                    ->SetBoneFollowers({{_sourceView, "Element"}}));
}

}  // namespace calverin
