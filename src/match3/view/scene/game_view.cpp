/*
 * Ties the scene's parts to the view's fields and gives level code short ways to reach them. The
 * free functions all go through GameViewOf, which asks the level's shared controller for the view,
 * so a missing view is reported there before any part of it is touched.
 */
#include "match3/view/scene/game_view.h"

#include "app/engine/reference_fields.h"
#include "match3/level/game_view_controller.h"
#include "match3/rules/base/level_scope.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_template_provider.h"
#include "match3/view/scene/scene_image.h"
#include "platform/scene/fields.h"
#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {

void GameView::DescribeFields(FieldList& fields) {
    fields.Add("fieldView", &GameView::_fieldView).Required();
    fields.Add("gameBackground", &GameView::_gameBackground).Required();
    fields.Add("uiAnimationContainer", &GameView::_uiAnimationContainer).Required();
    fields.Add("templateProvider", &GameView::_templateProvider).Required();
    fields.Add("gameCamera", &GameView::_gameCamera).Required();
}

void GameView::DoManagedDispose() {
    DisposeFields(_fieldView, _gameBackground, _templateProvider, _gameCamera);
    // Only let go of, unlike the fields above, which go through DisposeFields.
    _uiAnimationContainer = nullptr;
    View::DoManagedDispose();
}

IGameView& GameViewOf(const LevelScope& level) {
    const Ref<IGameView> view = level.Shared<IGameViewController>().view();
    if (!view) {
        throw InvalidOperationException("Game view is null");
    }
    // The local reference ends with this call, so the result does not keep the view alive; do not
    // store it beyond the view's life.
    return *view;
}

IFieldView& FieldViewOf(const LevelScope& level) {
    return *GameViewOf(level).fieldView();
}

IGameCamera& GameCameraOf(const LevelScope& level) {
    const Ref<IGameCamera> camera = GameViewOf(level).gameCamera();
    if (!camera) {
        throw InvalidOperationException("gameCamera not found!");
    }
    return *camera;
}

}  // namespace calverin
