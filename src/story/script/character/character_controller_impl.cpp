/*
 * Keeps the cast of characters and turns requests made by uid into tasks. A request to walk or
 * animate is resolved to a character of the cast here, and one of the two task factories then
 * builds the task. `Setup` has to come first, since it stores the collaborators and creates the
 * still empty cast. `InitCharacters` fills that cast and subscribes to the current player, so that
 * a changed name reaches the assistant through `OnPlayerPropertyChanged` and `NameAssistant`.
 * `ClearCharacters` undoes both the cast and the subscription.
 */
#include "story/script/character/character_controller_impl.h"

#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/scene/navigation/navigation.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_factory.h"
#include "story/script/character/character_tasks.h"
#include "story/script/character/ui_input_name_window.h"
#include "story/script/character_view/character_view_task_factory.h"
#include "story/script/character_view/iso_character_view.h"
#include "support/text/phrases.h"

namespace calverin {
namespace {

void CheckUid(std::string_view uid, std::string_view paramName) {
    if (uid.empty()) {
        throw ArgumentException("Can't be empty.", paramName);
    }
}

}  // namespace

void CharacterController::Setup(const Collaborators& collaborators) {
    SetupComplete();
    _collaborators.emplace(collaborators);
    _characters = collaborators.characterFactory.CreateCharacters();
}

// The other methods reach the collaborators through here. The setup check has to precede the
// dereference, because the optional is empty until `Setup` has run and reading an empty one is
// undefined behaviour.
const CharacterController::Collaborators& CharacterController::with() const {
    CheckIsSetupCompleted();
    return *_collaborators;
}

// An empty list is refused before anything is cleared, so the present cast survives that mistake.
// The uids in `models` must differ: a duplicate is refused only inside the loop, when the former
// cast is already gone.
void CharacterController::InitCharacters(const std::vector<Ref<ICharacter>>& models) {
    RequireNotEmpty(models, "models");
    ClearCharacters();
    for (const Ref<ICharacter>& model : models) {
        _characters->AddCharacter(model);
    }
    // Without a current player the assistant keeps the name it was created with, and nothing is
    // subscribed. With one, the name is applied once by hand, because the handler hears only of
    // later changes.
    if (const Ref<IPlayer> player = with().playerController.current()) {
        NameAssistant();
        AddPropertyChangedHandler(player, Bind<&CharacterController::OnPlayerPropertyChanged>(this));
    }
}

// The handlers go too, or the subscription made by the last `InitCharacters` would outlive its
// cast. The collection is emptied rather than replaced, so a reference taken from `characters()`
// sees the next cast as well.
void CharacterController::ClearCharacters() {
    RemoveAllPropertyChangedHandler();
    _characters->Dispose();
}

// The subscription belongs to the player who was current in `InitCharacters`. If another player
// has become current since, events from the former one are ignored here.
void CharacterController::OnPlayerPropertyChanged(IBindableModel& sender, const PropertyChangedEventArgs& args) {
    if (with().playerController.current() == &sender && args.Has("mouseName")) {
        NameAssistant();
    }
}

// Callers make sure that there is a current player, as it is dereferenced unchecked. A cast
// without the assistant is fine and is left alone.
void CharacterController::NameAssistant() {
    if (const Ref<ICharacter> assistant = _characters->ruvora()) {
        assistant->setLocalizedName(MouseName(with().playerController.current()->mouseName()));
    }
}

Ref<ICharacter> CharacterController::GetCharacter(std::string_view uid) const {
    return _characters->GetCharacter(uid);
}

// Turns the empty reference for an unknown uid into an exception, so the task factories are handed
// an existing character. For the uid "Guest" outside the cast the text reads "Character Guest not
// found."
Ref<ICharacter> CharacterController::RequireCharacter(std::string_view characterUid) const {
    Ref<ICharacter> character = GetCharacter(characterUid);
    if (!character) {
        throw InvalidOperationException(Concat("Character ", characterUid, " not found."));
    }
    return character;
}

// The uid is passed on unresolved, unlike in the walking and animating methods. The task looks it
// up when it runs, so a character added to the cast in between is still found.
Ref<ITask> CharacterController::CreateChangePlayerCharacter(std::string characterUid) {
    return with().characterTaskFactory.CreateChangePlayerCharacter(std::move(characterUid));
}

Ref<ITask> CharacterController::CreateWalkToPoint(std::string_view characterUid, std::string pointUid,
                                                  Ref<IEntityAnimation> animation, float speedMultiply,
                                                  bool isPlayAnimation) {
    // Both uids are checked before the lookup, so that the exception names the argument that was
    // empty.
    CheckUid(characterUid, "characterUid");
    CheckUid(pointUid, "pointUid");
    return with().characterViewTaskFactory.CreateWalkToPoint(RequireCharacter(characterUid), std::move(pointUid),
                                                             std::move(animation), speedMultiply, isPlayAnimation);
}

Ref<ITask> CharacterController::CreateWalkToObject(std::string_view characterUid, std::string viewName,
                                                   Ref<IEntityAnimation> animation, float speedMultiply,
                                                   bool isPlayAnimation) {
    return with().characterViewTaskFactory.CreateWalkToObject(RequireCharacter(characterUid), std::move(viewName),
                                                              std::move(animation), speedMultiply, isPlayAnimation);
}

// Creates the walk and starts it at once, with no animation given, a speed factor of 1 and
// animation playing switched on. A bad uid throws from the creation, before anything is executed,
// so `onComplete` is not called for it.
void CharacterController::WalkToPoint(std::string_view characterUid, std::string pointUid,
                                      TaskDidExecuteCallback onComplete) {
    ExecuteTask(CreateWalkToPoint(characterUid, std::move(pointUid), nullptr, 1, true), std::move(onComplete));
}

Ref<ITask> CharacterController::CreateApplyAnim(std::string_view characterUid, Ref<IEntityAnimation> animation) {
    CheckUid(characterUid, "characterUid");
    return with().characterViewTaskFactory.CreateApplyAnim(RequireCharacter(characterUid), std::move(animation));
}

Ref<ITask> CharacterController::CreateResetAnim(std::string_view characterUid) {
    CheckUid(characterUid, "characterUid");
    return with().characterViewTaskFactory.CreateResetAnim(RequireCharacter(characterUid));
}

// The view is looked up now, under the character's uid, and the task keeps it. The scene must
// therefore be present when the task is created, not just when it runs. The two exceptions share a
// type and differ in their text: "sceneView" for no scene, "view" for a character without a view
// in it.
Ref<ITask> CharacterController::CreateCharacterMove(std::vector<PathNodeData> path, const Ref<ICharacter>& character,
                                                    Vec2 toPosition, Ref<IEntityAnimation> animation) {
    Require(character, "character");
    const Ref<ISceneView>& scene = with().sceneViewController.view();
    if (!scene) {
        throw NullReferenceException("sceneView");
    }
    Ref<IIsoCharacterView> view = scene->GetView<IIsoCharacterView>(character->uid());
    if (!view) {
        throw NullReferenceException("view");
    }
    return with().characterViewTaskFactory.CreateCharacterMove(std::move(path), std::move(view), toPosition,
                                                               std::move(animation), 1, true);
}

// The window is kept in `_nameWindow` between calls. The task sets it up again for its own
// showing, so `player` and `isCancellable` may differ from call to call.
Ref<ITask> CharacterController::CreateShowCharacterInputNameWindow(Ref<IPlayer> player, bool isCancellable) {
    const Ref<IUIInputNameWindow>& window =
        WindowOnce(_nameWindow, with().windowController, "Prefabs/UI/Windows/Input/InputNameWindow");
    return with().characterTaskFactory.CreateShowCharacterInputNameWindow(std::move(player), window, isCancellable);
}

// Lets go of the references without emptying the cast, so whoever else holds the collection still
// finds the characters in it. `characters()` gives an empty reference from here on.
void CharacterController::DoManagedDispose() {
    _characters = nullptr;
    _nameWindow = nullptr;
}

}  // namespace calverin
