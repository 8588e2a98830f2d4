// The character controller: it owns the cast and the window in which the assistant is named.
#pragma once

#include "story/script/character/character_controller.h"

namespace calverin {

class CharacterTaskFactory;
class ICharacterFactory;
class ICharacterViewTaskFactory;
class IPlayerController;
class ISceneViewController;
class IUIInputNameWindow;
class IWindowController;

class CharacterController final : public Controller, public ICharacterController {
public:
    // Plain references: none of them can be left out, and the controller does not own them, so
    // these objects must outlive it.
    struct Collaborators {
        IWindowController& windowController;
        ISceneViewController& sceneViewController;
        IPlayerController& playerController;
        ICharacterFactory& characterFactory;
        ICharacterViewTaskFactory& characterViewTaskFactory;
        CharacterTaskFactory& characterTaskFactory;
    };

    // Call it before the other methods. It also creates the cast, which is why a lookup made
    // before `InitCharacters` finds an empty cast rather than a null one.
    void Setup(const Collaborators& collaborators);

    // Returns the member itself, not a copy. `InitCharacters` refills the same collection, so the
    // reference need not be fetched again for a new cast.
    const Ref<ICharacters>& characters() const override { return _characters; }
    void InitCharacters(const std::vector<Ref<ICharacter>>& models) override;
    void ClearCharacters() override;
    Ref<ICharacter> GetCharacter(std::string_view uid) const override;

    Ref<ITask> CreateChangePlayerCharacter(std::string characterUid) override;
    Ref<ITask> CreateWalkToPoint(std::string_view characterUid, std::string pointUid, Ref<IEntityAnimation> animation,
                                 float speedMultiply, bool isPlayAnimation) override;
    Ref<ITask> CreateWalkToObject(std::string_view characterUid, std::string viewName, Ref<IEntityAnimation> animation,
                                  float speedMultiply, bool isPlayAnimation) override;
    void WalkToPoint(std::string_view characterUid, std::string pointUid, TaskDidExecuteCallback onComplete) override;
    Ref<ITask> CreateApplyAnim(std::string_view characterUid, Ref<IEntityAnimation> animation) override;
    Ref<ITask> CreateResetAnim(std::string_view characterUid) override;
    Ref<ITask> CreateCharacterMove(std::vector<PathNodeData> path, const Ref<ICharacter>& character, Vec2 toPosition,
                                   Ref<IEntityAnimation> animation) override;
    Ref<ITask> CreateShowCharacterInputNameWindow(Ref<IPlayer> player, bool isCancellable) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Character; }
    void DoManagedDispose() override;

    // For use after `Setup` only.
    const Collaborators& with() const;
    // Like `GetCharacter`, but throws where that returns an empty reference.
    Ref<ICharacter> RequireCharacter(std::string_view characterUid) const;
    void OnPlayerPropertyChanged(IBindableModel& sender, const PropertyChangedEventArgs& args);
    void NameAssistant();

    // Optional because a struct of references has no default value, while the controller exists
    // before `Setup` is called. Such a struct cannot be assigned either, hence the `emplace`
    // there.
    std::optional<Collaborators> _collaborators;
    Ref<ICharacters> _characters;
    // Empty until the naming window is first asked for.
    Ref<IUIInputNameWindow> _nameWindow;
};

}  // namespace calverin
