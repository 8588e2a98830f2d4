/*
 * Shows a dialog character's portrait, name plate and arrow, animated as characters and emotions
 * come, change and go. SetCharacterEmotion compares the new pair with the stored one, picks
 * skeleton animations for the difference, arranges two portraits and runs the animations in
 * parallel; OnAnimationComplete then settles the final state. The portraits trade the roles of
 * current and previous at each replacement, so the old picture can leave while the new one
 * arrives. Setup has to come before the first character, since it supplies the animation factory.
 */
#include "ui/windows/location/collocutor_view.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/rect_transform.h"
#include "presentation/skeletal/followers/follower_regulator.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

constexpr std::string_view kLabelAppear = "LabelAppear";

}  // namespace

void DialogPanelCollocutorView::DescribeFields(FieldList& fields) {
    using Side = DialogPanelCollocutorView;
    fields.Add("nameDisplay", &Side::_nameDisplay).Required();
    // A and B are only the starting roles; ArrangePortraits swaps them, image and follower
    // together.
    fields.Add("emotionDisplayA", &Side::_current, &Portrait::image).Required();
    fields.Add("emotionDisplayB", &Side::_previous, &Portrait::image).Required();
    fields.Add("emotionBoneFollowerA", &Side::_current, &Portrait::follower).Required();
    fields.Add("emotionBoneFollowerB", &Side::_previous, &Portrait::follower).Required();
    fields.Add("emotionAnimation", &Side::_emotionAnimation).Required();
    fields.Add("namePanelDisplay", &Side::_namePanelDisplay).Required();
    fields.Add("namePanelAnimation", &Side::_namePanelAnimation).Required();
    fields.Add("namePanelBoneFollower", &Side::_namePanelBoneFollower).Required();
    fields.Add("arrowDisplay", &Side::_arrowDisplay).Required();
}

void DialogPanelCollocutorView::Portrait::Follow(std::string_view bone) const {
    if (bone.empty()) {
        follower->Deactivate();
    } else {
        follower->Activate(bone);
    }
}

void DialogPanelCollocutorView::Setup(ICommonTaskFactory& /*commonTaskFactory*/,
                                      IUIAnimationFactory& uiAnimationFactory) {
    _uiAnimationFactory = &uiAnimationFactory;
}

void DialogPanelCollocutorView::SetName(std::string name) {
    _nameDisplay->setText(std::move(name));
    FitNamePanel();
}

// The label fills the plate within its margins and shrinks a long name down to its smallest size. A name wider than
// that widens the plate towards the balloon's middle, so that its outer end stays where the animations put it.
void DialogPanelCollocutorView::FitNamePanel() {
    RectTransform* plate = _nameDisplay->rectTransform().parent();
    if (!plate) {
        return;
    }
    // Measured once, before the first widening. Measured later, a widened plate would pass for the
    // resting one and would not shrink back for a short name.
    if (!_namePanelRest) {
        _namePanelRest = {plate->sizeDelta().x, plate->sizeDelta().x - _nameDisplay->rectTransform().rect().width};
    }
    const auto [restWidth, margins] = *_namePanelRest;
    const TextFormat& format = _nameDisplay->format();
    // Without best fit the text cannot shrink, so its own size counts; the min keeps a minimum
    // above the font size from enlarging the estimate.
    const float smallest = format.bestFit ? std::min(format.minFontSize, format.fontSize) : format.fontSize;
    // A pixel spare, for the rounding of the fitted size.
    const float needed = _nameDisplay->preferredWidth() * smallest / format.fontSize + margins + 1;
    // With a rest width of 200, margins of 40, a text 400 wide at size 30 and a smallest size of
    // 15, needed is 400 * 15 / 30 + 40 + 1 = 241, so the plate grows from 200 to 241.
    const float width = std::max(restWidth, needed);
    const bool isOnLeft = plate->object().position().x < object().position().x;
    // Keeps the pivot half the rest width from the outer end: 100 of 241 is about 0.415 for a
    // plate on the left, and 0.585 on the right. At the rest width it is 0.5, the middle.
    const float restShare = restWidth / 2 / width;
    plate->setPivot({isOnLeft ? restShare : 1 - restShare, plate->pivot().y});
    plate->SetSize(Axis::Horizontal, width);
}

void DialogPanelCollocutorView::SetCharacterEmotion(Ref<ICharacter> character, Ref<Sprite> emotion,
                                                    bool isCharacterCurrent, bool isMirror) {
    // Both are given or both are null; one alone throws before anything is changed.
    if (!character != !emotion) {
        throw ArgumentException(
            Concat("Sprite ", emotion ? "not " : "", "null while character is ", character ? "not " : "", "null"),
            "value");
    }
    // Stopped while the fields still describe the old character, since OnAnimationComplete reads
    // them.
    _animation.Interrupt();
    if (!character && !_character) {
        ShowNobody();
        return;
    }

    // Has to precede the assignments below, as it compares the arguments with the stored pair.
    const Change change = ChangeTo(character, emotion);
    _character = std::move(character);
    _emotion = std::move(emotion);
    _isCharacterCurrent = isCharacterCurrent;
    _isMirror = isMirror;

    // Only a replacement names a previous bone. The swap comes before Follow, so each bone goes to
    // the portrait that now has that role.
    ArrangePortraits(!change.previousBone.empty());
    _previous.Follow(change.previousBone);
    _current.Follow(change.currentBone);
    ShowNamePanel(_isCharacterCurrent);

    const Ref<ITask> animation = CreateAnimation(change);
    _animation = animation;
    animation->Execute(Bind<&DialogPanelCollocutorView::OnAnimationComplete>(this));
}

DialogPanelCollocutorView::Change DialogPanelCollocutorView::ChangeTo(const Ref<ICharacter>& character,
                                                                      const Ref<Sprite>& emotion) const {
    if (!character) {
        return {"CharacterDisappear", "LabelDisappear", {}, "Character"};
    }
    if (!_character) {
        return {"CharacterAppear", kLabelAppear, {}, "Character"};
    }
    // Tested before the emotion, so a new character with a new sprite counts as a replacement of
    // the character.
    if (character != _character) {
        return {"CharacterReplace", {}, "PrevCharacter", "NewCharacter"};
    }
    if (emotion != _emotion) {
        return {"EmotionReplace", {}, "PrevEmotion", "NewEmotion"};
    }
    // Same character and same sprite: no skeleton animation is named, and CreateAnimation adds
    // just the portrait's own, which takes the speaker and mirror flags.
    return {};
}

void DialogPanelCollocutorView::ArrangePortraits(bool isReplacing) {
    if (isReplacing) {
        std::swap(_current, _previous);
        _previous.image->setOrderIndex(0);
    }
    _previous.image->SetActive(isReplacing);
    _current.image->SetActive(true);
    // A character who leaves has no new sprite, so the old one stays on the portrait to be
    // animated out; ShowNobody removes it.
    if (_emotion) {
        // The panel reads where the portrait is drawn; the device's first decode of it keeps that for the panel.
        if (const Ref<Texture>& texture = _emotion->texture()) {
            texture->KeepAlpha();
        }
        _current.image->SetSprite(_emotion);
    }
}

Ref<ITask> DialogPanelCollocutorView::CreateAnimation(const Change& change) {
    // A portrait that the skeleton brings in has its final tint from the start.
    const bool isPortraitMoved = !change.portraitAnimation.empty();
    const Ref<ICompositeAnimation> all = _uiAnimationFactory->CreateParallelAnimation();
    all->Add(_uiAnimationFactory->CreateAnimateCollocutorPortrait(_current.image, _current.follower, isPortraitMoved,
                                                                  _isCharacterCurrent, _isMirror));
    // The plate follows its bone only while its own animation runs; OnAnimationComplete releases
    // it.
    if (_isCharacterCurrent && !change.labelAnimation.empty()) {
        const float seconds = _namePanelAnimation->GetAnimationDurationSeconds(change.labelAnimation);
        all->Add(CreatePlay(_namePanelAnimation, change.labelAnimation));
        // A speaker who comes in brings the arrow in with the name plate, rather than leaving it alone on the
        // screen before the balloon that it points at.
        const float from = change.labelAnimation == kLabelAppear ? 0 : _arrowDisplay->alpha();
        _arrowDisplay->setAlpha(from);
        // _character is already the new one here, so null fades the arrow out. The fade lasts as
        // long as the plate's animation.
        all->Add(_uiAnimationFactory->CreateFade(_arrowDisplay, from, _character ? 1 : 0, seconds));
        _namePanelBoneFollower->Activate();
    }
    if (isPortraitMoved) {
        all->Add(CreatePlay(_emotionAnimation, change.portraitAnimation));
    }
    return all;
}

Ref<IAnimation> DialogPanelCollocutorView::CreatePlay(const Ref<IUIAnimated>& animated,
                                                      std::string_view animationName) {
    return _uiAnimationFactory->CreatePlayAnimatedView(animated, std::string(animationName), {}, kNoPosition,
                                                       /*skipIfNotActive=*/true, /*canInterrupted=*/true);
}

void DialogPanelCollocutorView::OnAnimationComplete(const TaskResult& result) {
    if (result.error() && !result.isInterrupted()) {
        ULog::Error(Concat("Dialog emotion animation failed due to error: ", result.error()));
    }
    _namePanelBoneFollower->Deactivate();
    // Nobody is left, so the picture that was kept for the leaving animation can go now.
    if (!_character) {
        ShowNobody();
        _isCharacterCurrent = false;
        _isMirror = false;
    }
    // Restored for the next showing, since a fade may have ended at 0 or been cut short; after a
    // departure the arrow is already hidden.
    _arrowDisplay->setAlpha(1);
}

void DialogPanelCollocutorView::ShowNamePanel(bool shown) {
    _namePanelDisplay->SetActive(shown);
    _arrowDisplay->SetActive(shown);
}

void DialogPanelCollocutorView::ShowNobody() {
    ShowNamePanel(false);
    for (const Portrait* portrait : {&_current, &_previous}) {
        portrait->image->SetSprite(nullptr);
        portrait->image->SetActive(false);
    }
}

void DialogPanelCollocutorView::DoManagedDispose() {
    // Has to come first: the completion handler uses fields that are disposed below.
    _animation.Interrupt();
    _character = nullptr;
    _emotion = nullptr;
    DisposeFields(_nameDisplay, _current.image, _current.follower, _previous.image, _previous.follower,
                  _emotionAnimation, _namePanelDisplay, _namePanelAnimation, _namePanelBoneFollower, _arrowDisplay);
    UIComponentView::DoManagedDispose();
}

}  // namespace calverin
