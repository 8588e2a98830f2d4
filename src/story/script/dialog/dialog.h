// What a script says between `StartDialog` and `EndDialog`. All lines are there before the first is shown, so a line
// may look at those after it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/model.h"
#include "platform/scene/routine.h"

namespace platform {
class Sprite;
}

namespace calverin {

class Dialog;
class ICharacter;
class IEntityAnimation;

/// Names a portrait. With "spec:" in front, it is one of the current chapter's own.
class CharacterEmotion {
public:
    explicit CharacterEmotion(std::string emotionUid);

    const std::string& uid() const { return _uid; }
    std::string ToString() const { return "CharacterEmotion{uid=" + _uid + "}"; }

private:
    std::string _uid;
};

/// Names a skeleton that is shown over a character, and its three animations.
class CharacterAnimatedEmotion {
public:
    explicit CharacterAnimatedEmotion(std::string uid) : _uid(RequireNotEmpty(std::move(uid), "uid")) {}

    const std::string& uid() const { return _uid; }
    std::string appearId() const { return "Appear" + id(); }
    std::string idleId() const { return "Idle" + id(); }
    std::string disappearId() const { return "Disappear" + id(); }
    std::string ToString() const { return "CharacterAnimatedEmotion{uid=" + _uid + "}"; }

private:
    std::string id() const;

    std::string _uid;
};

/// A line as the script gave it. The texts are translated, and all from `characterAnimation` on may be absent.
struct DialogLineContent {
    Ref<ICharacter> character;
    CharacterEmotion emotion;
    std::string localizedText;
    Ref<IEntityAnimation> characterAnimation{};
    Ref<ICharacter> definedCollocutor{};
    std::optional<CharacterEmotion> collocutorEmotion{};
    std::optional<std::string> localizedCharacterName{};
    std::optional<CharacterAnimatedEmotion> emotionAnimation{};
};

/// Who stands where on the panel. One side is empty for a character who talks alone.
struct DialogSides {
    Ref<ICharacter> left;
    Ref<ICharacter> right;
};

/// It answers for what the script left open by looking at its neighbours, so its dialog must still be there.
class DialogLine final : public Model {
public:
    DialogLine(const Ref<Dialog>& dialog, std::size_t index, DialogLineContent content);

    Ref<Dialog> dialog() const { return _dialog.Lock(); }
    const Ref<ICharacter>& character() const { return _content.character; }
    const CharacterEmotion& emotion() const { return _content.emotion; }
    const std::string& localizedText() const { return _content.localizedText; }
    const Ref<IEntityAnimation>& characterAnimation() const { return _content.characterAnimation; }
    const Ref<ICharacter>& definedCollocutor() const { return _content.definedCollocutor; }
    const std::optional<CharacterAnimatedEmotion>& emotionAnimation() const { return _content.emotionAnimation; }
    /// By default the speaker's own.
    const std::string& localizedCharacterName() const;

    /// By default the speaker's nearest partner, looking back first; the speaker, if there is none.
    Ref<ICharacter> collocutor() const;
    /// By default the one that the collocutor last showed.
    CharacterEmotion collocutorEmotion() const;
    /// The player's character takes the left, and the others keep the side that they last had.
    DialogSides sides() const;

    bool isNextLineExistCurrentCharacter() const;
    /// Whether the conversation ends with this line.
    bool isLastLine() const;
    bool isPreviousLineExistCurrentCharacter() const;

    std::string ToString() const override;

private:
    const std::vector<Ref<DialogLine>>& lines() const;
    /// Whom this line shows `speaker` to be talking to, if anybody.
    const Ref<ICharacter>& PartnerOf(const Ref<ICharacter>& speaker) const;
    bool Involves(const Ref<ICharacter>& who) const { return character() == who || collocutor() == who; }
    bool IsSpeakerOnTheLeft(const Ref<ICharacter>& listener) const;

    Weak<Dialog> _dialog;
    std::size_t _index;
    DialogLineContent _content;
};

class Dialog final : public Model {
public:
    const std::vector<Ref<DialogLine>>& lines() const { return _lines; }
    Ref<DialogLine> AddLine(DialogLineContent content);
    /// Holds the portraits that its lines show from its start to its end, so that each is loaded and readied once.
    void KeepPortraits(std::vector<Ref<Sprite>> portraits) { _portraits = std::move(portraits); }
    /// The camera's glide back to the story's view as the conversation closes: its end waits for the glide, so that
    /// the story never hands on a camera still moving.
    void KeepCameraReturn(RoutineHandle returning) { _cameraReturn = std::move(returning); }
    const RoutineHandle& cameraReturn() const { return _cameraReturn; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override {
        _lines.clear();
        _portraits.clear();
    }

    std::vector<Ref<DialogLine>> _lines;
    std::vector<Ref<Sprite>> _portraits;
    RoutineHandle _cameraReturn;
};

}  // namespace calverin
