// The first pass of a restore, which only learns on which location the story stands and whom the player plays.
#pragma once

#include <tuple>
#include <utility>

#include "story/script/replay/replay_script_api.h"
#include "story/script/replay/scene_save_factory.h"

namespace calverin {

class ICharacterController;
class ILocationController;

// Lets the script run with no effect but two notes: ChangeLocation and SetPlayerCharacter each
// overwrite their own, so the last call wins. After ChangeLocation("a") and ChangeLocation("b"),
// currentLocation looks up "b".
class EmbeddedScriptPrepareLocationApi final : public Disposable,
                                               public ReplayScriptApi,
                                               public IEmbeddedScriptPrepareLocationApi {
public:
    using Inject = Deps<ILocationController, ICharacterController>;
    EmbeddedScriptPrepareLocationApi(ILocationController& locationController, ICharacterController& characterController)
        : _locationController(locationController), _characterController(characterController) {}

    Ref<ILocation> currentLocation() const override;
    Ref<ICharacter> playerCharacter() const override;

    // Both notes are copied as a pair, so the location and the character go back together. A
    // second call replaces the first copy, as there is no stack of them.
    void KeepNotes() override { _kept = {_locationUid, _playerCharacterId}; }
    // `_kept` stays as it is, so one KeepNotes can serve several returns. Before any KeepNotes the
    // pair holds two empty strings, and both notes are cleared.
    void ForgetNotesSinceKept() override { std::tie(_locationUid, _playerCharacterId) = _kept; }

    // A call without a uid empties the note, and currentLocation then gives null.
    void ChangeLocation(OptionalText locationUid) override { _locationUid = locationUid.value_or(""); }
    void SetPlayerCharacter(Text characterUid) override { _playerCharacterId = characterUid; }

    // ReplayScriptApi leaves the calls from here on open, so they need a body, but they bear on
    // neither note.
    void Walk(Text, Text, float, bool) override {}
    void WalkToObject(Text, Text, float, bool) override {}
    void SetupAnim(Text, Text, const ScriptTable&) override {}
    void ApplyAnim(OptionalText) override {}
    void ResetAnim(OptionalText) override {}
    void Say(const ScriptLine&) override {}
    void SetTo(Text, Text) override {}
    void MoveTo(Text, Text, float) override {}
    void SetActive(Text, bool) override {}
    void SetState(Text, Text) override {}
    void Play(Text, Text) override {}
    void SetEnd(Text, Text) override {}
    void SetAllInteractive(bool) override {}
    void SetInteractive(Text, bool) override {}
    void SetLock(Text, bool) override {}
    void SetCustomizableLock(Text, bool) override {}
    void Customize(Text) override {}
    void CleanCustomize(Text) override {}
    void SetupLocation(const Action&) override {}
    void MoveCamera(Text, float, float, float, bool) override {}
    void CameraTo(Text, float, float, bool) override {}
    void ZoomCamera(float, float, bool) override {}

private:
    ILocationController& _locationController;
    ICharacterController& _characterController;
    // Held as a uid and looked up when currentLocation is asked, not when the script names it.
    std::string _locationUid;
    std::string _playerCharacterId;
    std::pair<std::string, std::string> _kept;
};

}  // namespace calverin
