/*
 * Works out what a script left open in a dialog line: the partner, that partner's emotion and the
 * side each stands on. A line reaches its neighbours through its dialog and its own index, so the
 * answers depend on the order of the lines. The partner comes first; the emotion and the sides
 * build on it, and both may ask earlier lines the same question.
 */
#include "story/script/dialog/dialog.h"

#include "base/format.h"
#include "presentation/animation/entity_animation.h"
#include "story/script/character/character.h"

namespace calverin {

CharacterEmotion::CharacterEmotion(std::string emotionUid) : _uid(std::move(emotionUid)) {
    if (_uid.empty()) {
        throw ArgumentException("Argument cannot be empty.", "emotionUid");
    }
}

// Cuts out the prefix wherever it occurs, so "spec:Joy" gives "Joy" and `appearId` gives
// "AppearJoy".
std::string CharacterAnimatedEmotion::id() const {
    constexpr std::string_view kChapterPrefix = "spec:";
    std::string id = _uid;
    for (auto at = id.find(kChapterPrefix); at != std::string::npos; at = id.find(kChapterPrefix, at)) {
        id.erase(at, kChapterPrefix.size());
    }
    return id;
}

DialogLine::DialogLine(const Ref<Dialog>& dialog, std::size_t index, DialogLineContent content)
    : _dialog(dialog), _index(index), _content(std::move(content)) {
    // `content` has been moved from by now, so the check reads the member.
    Require(character(), "character");
}

const std::vector<Ref<DialogLine>>& DialogLine::lines() const {
    return _dialog->lines();
}

const std::string& DialogLine::localizedCharacterName() const {
    return _content.localizedCharacterName ? *_content.localizedCharacterName : character()->localizedName();
}

const Ref<ICharacter>& DialogLine::PartnerOf(const Ref<ICharacter>& speaker) const {
    return character() == speaker ? definedCollocutor() : character();
}

// Worked out on each call rather than kept: a line asked while its dialog still grows would keep a wrong partner.
Ref<ICharacter> DialogLine::collocutor() const {
    // The count starts at this line, so its own defined collocutor wins. In A, B, A with none
    // defined, the third line finds B one line back, while the first finds nobody behind it and
    // takes B from the loop below.
    for (std::size_t i = _index + 1; i-- > 0;) {
        if (const Ref<ICharacter>& partner = lines().at(i)->PartnerOf(character())) {
            return partner;
        }
    }
    for (std::size_t i = _index + 1; i < lines().size(); ++i) {
        if (const Ref<ICharacter>& partner = lines()[i]->PartnerOf(character())) {
            return partner;
        }
    }
    return character();
}

CharacterEmotion DialogLine::collocutorEmotion() const {
    if (_content.collocutorEmotion) {
        return *_content.collocutorEmotion;
    }
    // Here two characters are one when their uids are.
    const std::string& listener = collocutor()->uid();
    // Earlier lines only: each recursive call has a smaller index, so the search ends.
    for (std::size_t i = _index; i-- > 0;) {
        const DialogLine& earlier = *lines().at(i);
        if (earlier.character()->uid() == listener) {
            return earlier.emotion();
        }
        if (earlier.collocutor()->uid() == listener) {
            return earlier.collocutorEmotion();
        }
    }
    return CharacterEmotion("Default");
}

DialogSides DialogLine::sides() const {
    Ref<ICharacter> listener = collocutor();
    if (listener == character()) {
        listener = nullptr;
    }
    return IsSpeakerOnTheLeft(listener) ? DialogSides{character(), listener} : DialogSides{listener, character()};
}

bool DialogLine::IsSpeakerOnTheLeft(const Ref<ICharacter>& listener) const {
    if (character()->isPlayerCharacter()) {
        return true;
    }
    // Reached only when the speaker is not the player's character, so one who talks alone stands
    // on the right.
    if (!listener || listener->isPlayerCharacter()) {
        return false;
    }
    for (std::size_t i = _index; i-- > 0;) {
        const DialogLine& earlier = *lines().at(i);
        if (earlier.Involves(character())) {
            // Taking over the earlier side keeps characters from swapping places. If X opens to Y,
            // X stands left; when Y answers, that line has X on the left, so Y is on the right.
            return earlier.sides().left == character();
        }
        if (earlier.Involves(listener)) {
            return earlier.sides().right == listener;
        }
    }
    return true;
}

bool DialogLine::isNextLineExistCurrentCharacter() const {
    return _index + 1 < lines().size() && lines()[_index + 1]->character() == character();
}

bool DialogLine::isLastLine() const {
    return _index + 1 >= lines().size();
}

bool DialogLine::isPreviousLineExistCurrentCharacter() const {
    return _index > 0 && lines().at(_index - 1)->character() == character();
}

std::string DialogLine::ToString() const {
    std::string text = Concat("DialogLine{character=", character(), ", ");
    if (characterAnimation()) {
        text += Concat("characterAnimation=", characterAnimation(), ", ");
    }
    text += "emotion=" + emotion().uid() + ", localizedText=" + localizedText();
    if (_content.localizedCharacterName) {
        text += ", localizedCharacterName=" + *_content.localizedCharacterName;
    }
    if (definedCollocutor()) {
        text += Concat(", definedCollocutor=", definedCollocutor());
    }
    return text + ", emotionAnimation=" + (emotionAnimation() ? emotionAnimation()->uid() : "null") + "}";
}

Ref<DialogLine> Dialog::AddLine(DialogLineContent content) {
    // The size is read before the line is added, so it is the new line's position, which the
    // searches in both directions rely on.
    return _lines.emplace_back(Make<DialogLine>(Self(this), _lines.size(), std::move(content)));
}

std::string Dialog::ToString() const {
    return "Dialog{lines=" + Join(_lines, ", ") + "}";
}

}  // namespace calverin
