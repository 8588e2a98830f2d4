/*
 * Hands out pooled scene objects and takes them back, keeping the animation manager in step: an
 * animated view is registered when it is allocated and unregistered before it returns to the pool.
 * Setup has to supply the pool before views are requested or released. For a board element, the
 * template is chosen from its type.
 */
#include "match3/view/factories/gameplay_view_factory.h"

#include "app/engine/reference_fields.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/gameplay_animation_manager.h"
#include "match3/view/scene/field_view.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "support/pool/game_object_pool.h"

namespace calverin {
namespace {

// Combos share one element type, so their template is chosen by combo type instead. An element of
// type None has no template and throws.
Asset ElementTemplateOf(const GameEntity& element) {
    const ElementType type = GetElementType(element);
    if (type == ElementType::None) {
        throw ArgumentException(Concat("Not processed element type ", type));
    }
    return type == ElementType::Combo ? Asset::GameplayElement(GetComboType(element)) : Asset::GameplayElement(type);
}

}  // namespace

Ref<SceneObject> IGameplayViewFactory::GetElementView(const IFieldView& fieldView, ObjectArg parent,
                                                      const GameEntity& element) {
    // Only the height matters at this point, so x and z are left at 0.
    return GetElementView(ElementTemplateOf(element), parent, {0, fieldView.elementFallVerticalOffset(), 0});
}

void GameplayViewFactory::Setup(Ref<IGameObjectPool> value) {
    // A null pool is refused before the factory counts as set up.
    Require(value, "value");
    SetupComplete();
    _gameObjectPool = std::move(value);
}

Ref<SceneObject> GameplayViewFactory::GetElementView(const Asset& asset, ObjectArg parent, const Vec3& position) {
    parent.Required("parent");
    CheckIsSetupCompleted();
    Ref<SceneObject> view = _gameObjectPool->Allocate(asset, parent, position);
    if (const Ref<IGameplayAnimatedView> animated = view->GetComponent<IGameplayAnimatedView>()) {
        _animationManager.RegisterAnimation(animated);
    }
    return view;
}

void GameplayViewFactory::ReserveElementView(ObjectArg elementView, int count) {
    CheckIsSetupCompleted();
    _gameObjectPool->Reserve(elementView, count);
}

void GameplayViewFactory::ReleaseElementView(ObjectArg elementView) {
    const SceneObject& view = elementView.Required("elementView");
    CheckIsSetupCompleted();
    // This test comes before the unregistering, so a second release touches neither the animation
    // manager nor the pool.
    if (IsElementViewReleased(view)) {
        return;
    }
    if (const Ref<IGameplayAnimatedView> animated = view.GetComponent<IGameplayAnimatedView>()) {
        _animationManager.UnregisterAnimation(animated);
    }
    _gameObjectPool->Release(view);
}

bool GameplayViewFactory::IsElementViewReleased(ObjectArg animationView) const {
    // Relies on the pool given to Setup; ReleaseElementView checks for that before it asks.
    return _gameObjectPool->CheckRelease(animationView);
}

void GameplayViewFactory::DoManagedDispose() {
    DisposeField(_gameObjectPool);
}

}  // namespace calverin
