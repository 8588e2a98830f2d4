/*
 * Carries out two changes: which character the player plays, and what the assistant is called. The
 * first is done in one step on the cast. The second shows a window, sends the entered name to the
 * game service on OK, and writes it to the player model only once the service reports success. The
 * task does not touch the assistant's character: the character controller listens to the model and
 * renames it.
 */
#include "story/script/character/character_tasks.h"

#include "base/text.h"
#include "economy/player/player.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "service/game_service.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character/ui_input_name_window.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_text_input.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {
namespace {

class ChangePlayerCharacterTask final : public DomainTask<CharacterErrorCode, LogSection::Character> {
public:
    using Inject = Deps<ICharacterController>;
    explicit ChangePlayerCharacterTask(ICharacterController& characterController)
        : _characterController(characterController) {}

    void Setup(std::string characterUid) {
        _characterUid = RequireNotEmpty(std::move(characterUid), "characterUid");
        SetupComplete();
    }

private:
    // The new character is looked up before the old one loses its flag, so a failure leaves the
    // player character as it was.
    void DoExecuteIfSetup() override {
        const Ref<ICharacter> character = _characterController.GetCharacter(_characterUid);
        if (!character) {
            return FailWith(CharacterErrorCode::CHARACTER_NOT_FOUND, "Character " + _characterUid + " not found.",
                            Lang::unknownErrorMsg);
        }
        // Clearing comes before setting, which keeps the flag on one character and makes a
        // repeated choice harmless. If "Calverin" is chosen while already played, his flag goes to
        // false and then to true; in the reverse order nobody would be left with it.
        if (const Ref<ICharacter> previous = _characterController.characters()->playerCharacter()) {
            previous->setIsPlayerCharacter(false);
        }
        character->setIsPlayerCharacter(true);
        Trace("Set <", _characterUid, "> as player character.");
        Succeed();
    }

    ICharacterController& _characterController;
    std::string _characterUid;
};

class ShowCharacterInputNameWindowTask final
    : public ShowWindowTask<IUIInputNameWindow, CharacterErrorCode, LogSection::Character> {
public:
    using Inject = Deps<WindowServices, IGameService>;
    ShowCharacterInputNameWindowTask(WindowServices& services, IGameService& gameService)
        : ShowWindowTask(services), _gameService(gameService) {}

    void Setup(Ref<IPlayer> player, const Ref<IUIInputNameWindow>& window, bool isCancelable) {
        _player = Require(std::move(player), "player");
        _isCancelable = isCancelable;
        // The base task works on a `UIWindow`, which the window's interface does not derive from,
        // hence the cast.
        SetupComplete(As<UIWindow>(Require(window, "window")));
    }

private:
    void DoSetupWindow() override {
        window().Setup(*_player, _isCancelable);
        AddTrigger(window().okButton(), Bind<&ShowCharacterInputNameWindowTask::OnOk>(this));
    }

    void OnOk() {
        // A closing window has had its answer: a late request could fail a naming that succeeded, or undo a cancel.
        if (!isWorkingPhase() || isClosing()) {
            return;
        }
        const std::string name(Trim(window().nameInput()->text()));
        // Read before the request, because the callback overwrites the model's name and a
        // comparison made afterwards could find the two equal.
        const std::string previous = _player->mouseName();
        // The callback holds a reference to the task, so the task is still alive when the answer
        // comes, however late. The name is captured by value, since the input may have changed by
        // then.
        _gameService.SetMouseName(
            name, [self = Self(this), name](const Result& result) { self->OnNameStored(name, result); });
        // Confirming an unchanged name still goes to the service but is not reported here. For a
        // first name the flags are true, then whether it differs from the default; for a renaming
        // the first is false.
        if (name != previous) {
            SAnalytics::app().SetMouseName(previous.empty(), name != Lang::mouseDefaultName.ToString());
        }
    }

    void OnNameStored(const std::string& name, const Result& result) {
        // Even after the window has gone, the model must say what the save says.
        if (!result.error()) {
            _player->setMouseName(name);
        }
        // A task that is no longer working has already ended, so a late answer may neither fail it
        // nor close its window.
        if (isWorkingPhase()) {
            result.error() ? Fail(result.error()) : Close();
        }
    }

    IGameService& _gameService;
    Ref<IPlayer> _player;
    bool _isCancelable = false;
};

}  // namespace

Ref<ITask> CharacterTaskFactory::CreateChangePlayerCharacter(std::string characterUid) {
    return Create<ChangePlayerCharacterTask>(std::move(characterUid));
}

Ref<ITask> CharacterTaskFactory::CreateShowCharacterInputNameWindow(Ref<IPlayer> player,
                                                                    const Ref<IUIInputNameWindow>& window,
                                                                    bool isCancellable) {
    return Create<ShowCharacterInputNameWindowTask>(std::move(player), window, isCancellable);
}

}  // namespace calverin
