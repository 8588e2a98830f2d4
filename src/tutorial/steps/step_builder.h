// Measures one step against the live scene: its highlights become holes, and its condition a trigger.
#pragma once

#include "core/injection/container.h"
#include "tutorial/model/tutorial_step.h"

namespace calverin {

class ICustomizableObjectController;
class IGameController;
class IGameViewController;
class ISceneViewController;
class IUIController;
class UserInterfaceView;

/// Good for one step. It throws for a target that is missing or has no area, and for a second text or arrow.
class TutorialStepBuilder final : public virtual Object {
public:
    using Inject =
        Deps<IUIController, IGameController, IGameViewController, ISceneViewController, ICustomizableObjectController>;
    TutorialStepBuilder(IUIController& uiController, IGameController& gameController,
                        IGameViewController& gameViewController, ISceneViewController& sceneViewController,
                        ICustomizableObjectController& customizableObjectController);

    TutorialStep CreateStep(const TutorialStepData& data);

private:
    void Add(const TutorialText& text);
    void Add(const TutorialHighlightUIElement& highlight);
    void Add(const TutorialHighlightLocationObject& highlight);
    void Add(const TutorialHighlightCellBlock& block);
    void Add(const TutorialCameraToViewParams& move) { _step.cameraToViewParams = move; }
    void Add(const TutorialExplainedCells& cells);
    /// The world rectangle of a block of the board's cells.
    Rect CellsBounds(Vec2 min, Vec2 max) const;
    void AddHighlight(const Rect& bounds, float cornerRadius, bool isBlockRaycasts, Direction2D45 arrowDirection);
    /// Once the step's highlights are known: they are what its hint is to leave uncovered, with the HUD, which the
    /// popup measures where it stands when it lays the hint out.
    void KeepHintClear();
    /// The cells of the board while a level shows it, none before it comes in or elsewhere.
    std::vector<Rect> ShownBoardCells() const;

    Ref<ITrigger> TriggerOf(const TutorialCompleteOnUITrigger& condition) const;
    Ref<ITrigger> TriggerOf(TutorialCompleteOnSwapTrigger) const;
    Ref<ITrigger> TriggerOf(TutorialCompleteOnFieldIdleTrigger) const;
    Ref<ITrigger> TriggerOf(TutorialCompleteOnComboActivateTrigger) const;
    Ref<ITrigger> TriggerOf(TutorialCompleteStartUserCustomizationTrigger) const;

    template <class T>
    Ref<T> GetUIComponent(const std::string& name, bool isPath) const;
    Ref<UserInterfaceView> RequireUIView(std::string complaint) const;

    IUIController& _uiController;
    IGameController& _gameController;
    IGameViewController& _gameViewController;
    ISceneViewController& _sceneViewController;
    ICustomizableObjectController& _customizableObjectController;
    TutorialStep _step;
    std::vector<Rect> _explained;
};

}  // namespace calverin
