// The second pass of a restore. It follows the script from location to location and, while that is on the target,
// notes the state in which each call would leave the scene.
#pragma once

#include <map>
#include <set>

#include "story/script/api/embedded_script_api_base.h"
#include "story/script/replay/replay_script_api.h"
#include "story/script/replay/scene_save_factory.h"

namespace calverin {

class IAnimationController;
class IApplicationManager;
class ICameraController;
class ICharacterController;
class ICommonTaskFactory;
class ICompositeTask;
class ICustomizableObjectController;
class ISceneViewController;
class IViewController;

/// The notes outlast the disposal that ends each run.
class EmbeddedScriptRestoreLocationApi final : public EmbeddedScriptApiBase,
                                               public ReplayScriptApi,
                                               public IEmbeddedScriptRestoreLocationApi {
public:
    using Inject =
        Deps<IAnimationModelFactory, ICharacterController, ISceneViewController, IViewController, IAnimationController,
             ICameraController, ICustomizableObjectController, ICommonTaskFactory, IApplicationManager>;
    EmbeddedScriptRestoreLocationApi(IAnimationModelFactory& animationModelFactory, ICharacterController& characters,
                                     ISceneViewController& scene, IViewController& views,
                                     IAnimationController& animations, ICameraController& camera,
                                     ICustomizableObjectController& customizables,
                                     ICommonTaskFactory& commonTaskFactory, IApplicationManager& applicationManager);

    void Setup(std::string locationUid) { _locationUid = std::move(locationUid); }

    void KeepNotes() override;
    void ForgetNotesSinceKept() override;

    const std::string& GetCurrentLocationUid() const override { return _currentLocationUid; }
    Ref<ITask> CreateSetupLocationTask() override;
    std::vector<std::string> customizedObjectsOnTarget() const override;
    void SetCustomizedByChapter(std::vector<std::string> objectUids) override {
        _customizedByChapter = std::move(objectUids);
    }

    void SetPlayerCharacter(Text) override {}
    void ChangeLocation(OptionalText locationUid) override;
    void SetTo(Text entityName, Text toPointUid) override;
    void MoveTo(Text entityName, Text pointUid, float timeSeconds) override;
    void SetActive(Text viewName, bool value) override;
    void SetState(Text viewName, Text stateName) override;
    void Play(Text entityName, Text animationUid) override;
    void SetEnd(Text entityName, Text animationUid) override;
    void SetAllInteractive(bool value) override;
    void SetInteractive(Text viewName, bool value) override;
    void SetLock(Text viewName, bool value) override;
    void SetCustomizableLock(Text viewName, bool value) override;
    void Customize(Text objectUid) override;
    void CleanCustomize(Text objectUid) override;
    void SetupLocation(const Action& scriptAction) override;
    void MoveCamera(Text entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                    bool zoomWithEasing) override;
    void CameraTo(Text entityName, float speedMultiply, float zoom, bool zoomWithEasing) override;
    void ZoomCamera(float zoom, float timeSeconds, bool useEasing) override;

private:
    template <class Value>
    using ByName = std::map<std::string, Value>;

    /// A move of the camera to a view, or without a view a zoom, or the framing of a choice of a look, to be made
    /// again at once.
    struct CameraStep {
        std::string viewName;
        float zoom = 0;
        /// Played over time, it left the zoom that the borders refused as it was.
        bool keepsTargetZoom = false;
        /// The object whose choice framed the view, which holds until the next move.
        std::string choice;
    };

    /// What a change of location forgets.
    struct Visit {
        ByName<std::string> entityPointUid;
        ByName<bool> entityActive;
        ByName<bool> entityInteractive;
        ByName<bool> entityLockedInteractive;
        ByName<std::string> entityState;
        ByName<Ref<IEntityAnimation>> appliedAnimations;
        ByName<std::string> setEndAnimations;
        /// Since the entity was last placed: their root motion has moved it on from there.
        ByName<std::vector<std::string>> playCalls;
        /// Whose last placement was a walk: they stand where the walk would end, which need not be its point.
        std::set<std::string> walkers;
        std::vector<CameraStep> cameraSteps;
        bool isInteractiveActive = true;
    };

    void DoWalk(Text characterUid, Text toPointUid, ChosenAnimation animation, float speedMultiply,
                bool isPlayAnimation) override;
    void DoWalkToObject(Text characterUid, Text objectUid, ChosenAnimation animation, float speedMultiply,
                        bool isPlayAnimation) override;
    void DoSay(const ScriptLine&, ChosenAnimation) override {}
    void DoApplyAnim(OptionalText characterUid, ChosenAnimation animation) override;
    void DoResetAnim(OptionalText characterUid) override;

    bool isOnTarget() const;
    /// Live play refuses a call without a name, so it leaves no note either.
    bool IsNoted(Text name) const { return isOnTarget() && !name.empty(); }

    template <class View>
    bool SceneHas(Text name) const;
    /// Whether the scene's object of that name declares no such state.
    bool LacksState(Text viewName, Text stateName) const;

    void AddPlacements(ICompositeTask& sequence);
    void AddWalk(ICompositeTask& sequence, const std::string& characterUid, const std::string& pointUid);
    void AddViewStates(ICompositeTask& sequence);
    void AddAnimations(ICompositeTask& sequence);
    void AddCamera(ICompositeTask& sequence);
    /// The view at which the camera looks when it is sent to the entity.
    std::string CameraTarget(const std::string& entityName) const;
    /// Whether a zoom over this time leaves the zoom that the borders refused as it was.
    bool IsPlayedOverTime(float timeSeconds) const;
    /// The object's look is in play on the target from now on.
    void NoteCustomized(const std::string& objectUid);

    ICharacterController& _characters;
    ISceneViewController& _scene;
    IViewController& _views;
    IAnimationController& _animations;
    ICameraController& _camera;
    ICustomizableObjectController& _customizables;
    ICommonTaskFactory& _commonTaskFactory;
    IApplicationManager& _applicationManager;

    /// The target; empty for any.
    std::string _locationUid;
    std::string _currentLocationUid;
    Action _setupLocationAction;
    Visit _visit;
    ByName<bool> _entityCustomizableLocked;
    /// By location.
    ByName<std::vector<std::string>> _customizedObjects;
    std::vector<std::string> _customizedByChapter;

    struct Notes {
        std::string currentLocationUid;
        Action setupLocationAction;
        Visit visit;
        ByName<bool> entityCustomizableLocked;
        ByName<std::vector<std::string>> customizedObjects;
    };
    Notes _kept;
};

}  // namespace calverin
