// Chooses and runs what a tap on an object does, and tells the player who holds one that it cannot be restyled.
#pragma once

#include <map>
#include <set>

#include "app/activity/user_activity_controller.h"
#include "story/location/interactive/interactive_models.h"
#include "story/location/interactive/interactive_object_controller.h"

namespace calverin {

// Below, these types appear only as references, parameters and `Ref` handles, so declarations are
// enough here. A source file that calls into them must include their definitions.
class CustomizableTaskFactory;
class CustomizationNotAllowedTask;
class ICharacter;
class ICharacterController;
class ICustomizableObjectController;
class IInputController;
class IInvestigationController;
class ILocationController;
class ILocationLifeSimulationController;
class IRandomGenerator;
class ISceneViewController;
class NotAllowedLabel;
struct MouseButtonAction;
template <class TView>
class SpareViews;

class InteractiveObjectController final : public Controller, public IInteractiveObjectController {
public:
    // The members down to `customizableTaskFactory` are plain references, so the objects behind
    // them must outlive this controller. The last two are `Ref` handles.
    struct Collaborators {
        ILocationController& locationController;
        ISceneViewController& sceneViewController;
        ILocationLifeSimulationController& lifeSimulationController;
        IInvestigationController& investigationController;
        IUserActivityController& activityController;
        ICharacterController& characterController;
        IInputController& inputController;
        ICustomizableObjectController& customizableObjectController;
        ITimeManager& timeManager;
        CustomizableTaskFactory& customizableTaskFactory;
        Ref<IRandomGenerator> randomGenerator;
        Ref<SpareViews<NotAllowedLabel>> notAllowedLabels;
    };

    void Setup(Collaborators collaborators);

    void SetEnvironment(Ref<IEmbeddedScriptRunner> runner, std::vector<Ref<InteractiveLocation>> locations) override;
    void OnInteractiveObjectClick(std::string_view name) override;
    void UpdateInteractiveObjects() override;
    // Stores the flag and nothing more: this call neither updates an object nor ends a running
    // action.
    void SetInteractive(bool value) override { _isInteractive = value; }

    bool isInteractiveAvailable() const override;
    void Action(const Ref<IInteractiveObjectComponent>& interactiveObject) override;

private:
    using Actions = std::vector<Ref<InteractiveAction>>;

    LogSection defaultLogSection() const override { return LogSection::InteractiveObject; }
    void DoManagedDispose() override;

    Ref<ICharacter> playerCharacter() const;
    // Takes the location's uid besides the name, so that objects of the same name in two locations
    // can be told apart.
    Ref<InteractiveObject> FindObject(std::string_view locationUid, std::string_view name) const;
    bool IsActionAvailable(const InteractiveAction& action) const;
    bool AreCharactersFree(const InteractiveAction& action) const;
    bool CheckIfCurrentCharacterLocked() const;
    // Not const, unlike the checks above it, so choosing may change the controller's own records.
    Ref<InteractiveAction> ChooseAction(const Ref<InteractiveObject>& object, const Actions& available);

    void RunAction(const Ref<InteractiveObject>& object, const Ref<InteractiveAction>& action);
    std::vector<std::string> GetInvolvedCharacters(const InteractiveAction& action) const;
    void CharacterSayNotAvailable();
    // There is one `_currentAction` for script actions and refusals alike, so the two share a
    // single slot.
    void StartCurrentAction(const Ref<ITask>& task);
    void OnActionCompleted(const TaskResult& result);
    void EndCurrentAction();
    void ReportTap(const std::string& locationUid, const std::string& objectName, bool notAvailable) const;

    void OnActivityStateChanged(UserActivityState state);
    void OnInteractionChanged();
    void OnPointerDown(const MouseButtonAction& press);
    void OnPointerUp();
    void OnCustomizationNotAllowedTaskComplete(const TaskResult& result);

    // Optional because a struct with reference members can be neither default-constructed nor
    // reassigned, only built in place. It is empty at first and must not be dereferenced before
    // `Setup`.
    std::optional<Collaborators> _with;
    Ref<IEmbeddedScriptRunner> _runner;
    std::vector<Ref<InteractiveLocation>> _locations;
    // Starts off, so a new controller is not interactive until something turns this on.
    bool _isInteractive = false;
    /// A script's action, or a refusal.
    TaskHandle _currentAction;
    /// Empty during a refusal.
    std::string _currentObjectName;
    // The set keeps one entry for an action that is recorded twice, so it can tell whether an
    // action was performed but not how often.
    std::map<Ref<InteractiveObject>, std::set<Ref<InteractiveAction>>> _performedActions;
    // Can hold several refusal tasks at a time, whereas `_currentAction` is a single handle.
    std::vector<Ref<CustomizationNotAllowedTask>> _notAllowedTasks;
};

}  // namespace calverin
