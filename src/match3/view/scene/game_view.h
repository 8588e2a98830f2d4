// The root of the board's scene. It is made once at start-up, and every level is drawn inside it.
#pragma once

#include "presentation/views/view.h"

namespace calverin {

class GameTemplateProvider;
class IFieldView;
class IGameCamera;
class SceneImage;
struct LevelScope;

class IGameView : public virtual IView {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/GameView";

    virtual Ref<IFieldView> fieldView() const = 0;
    virtual Ref<SceneImage> sceneBackground() const = 0;
    /// The parent of the animations that fly to or from the panels.
    virtual Ref<SceneObject> uiAnimationContainer() const = 0;
    virtual Ref<GameTemplateProvider> templateProvider() const = 0;
    virtual Ref<IGameCamera> gameCamera() const = 0;
};

class GameView final : public View, public IGameView {
public:
    static void DescribeFields(FieldList& fields);

    Ref<IFieldView> fieldView() const override { return _fieldView; }
    Ref<SceneImage> sceneBackground() const override { return _gameBackground; }
    Ref<SceneObject> uiAnimationContainer() const override { return _uiAnimationContainer; }
    Ref<GameTemplateProvider> templateProvider() const override { return _templateProvider; }
    Ref<IGameCamera> gameCamera() const override { return _gameCamera; }

private:
    void DoManagedDispose() override;

    Ref<IFieldView> _fieldView;
    Ref<SceneImage> _gameBackground;
    Ref<SceneObject> _uiAnimationContainer;
    Ref<GameTemplateProvider> _templateProvider;
    Ref<IGameCamera> _gameCamera;
};

// The scene that a level is drawn in, which outlives it. Each throws when what it asks for is missing.

IGameView& GameViewOf(const LevelScope& level);
IFieldView& FieldViewOf(const LevelScope& level);
IGameCamera& GameCameraOf(const LevelScope& level);

}  // namespace calverin
