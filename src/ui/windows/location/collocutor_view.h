// One side of the dialog panel. It has two images, so that one portrait can leave while the next arrives.
#pragma once

#include <optional>
#include <utility>

#include "core/tasks/task.h"
#include "ui/framework/components/ui_views.h"
#include "ui/framework/views/dialog_panel_collocutor_view.h"

namespace calverin {

class IAnimation;
class ISkeletalBoneFollowerRegulator;
class IUIAnimated;
class UIImage;
class UIRichText;
class UITransformComponent;

/// Fields: nameDisplay, emotionDisplayA, emotionDisplayB, emotionBoneFollowerA, emotionBoneFollowerB, emotionAnimation,
/// namePanelDisplay, namePanelAnimation, namePanelBoneFollower, arrowDisplay.
class DialogPanelCollocutorView final : public UIComponentView, public IDialogPanelCollocutorView {
public:
    static void DescribeFields(FieldList& fields);

    void Setup(ICommonTaskFactory& commonTaskFactory, IUIAnimationFactory& uiAnimationFactory) override;
    void SetName(std::string name) override;
    void SetCharacterEmotion(Ref<ICharacter> character, Ref<Sprite> emotion, bool isCharacterCurrent,
                             bool isMirror) override;
    void ClearCharacterEmotion() override { SetCharacterEmotion(nullptr, nullptr, _isCharacterCurrent, _isMirror); }

private:
    struct Portrait {
        /// An empty name stops the following.
        void Follow(std::string_view bone) const;

        Ref<UIImage> image;
        Ref<ISkeletalBoneFollowerRegulator> follower;
    };

    /// The names of the animations and bones of one kind of change; empty where there is none.
    struct Change {
        std::string_view portraitAnimation;
        std::string_view labelAnimation;
        std::string_view previousBone;
        std::string_view currentBone;
    };

    void DoManagedDispose() override;

    Change ChangeTo(const Ref<ICharacter>& character, const Ref<Sprite>& emotion) const;
    void ArrangePortraits(bool isReplacing);
    Ref<ITask> CreateAnimation(const Change& change);
    Ref<IAnimation> CreatePlay(const Ref<IUIAnimated>& animated, std::string_view animationName);
    void OnAnimationComplete(const TaskResult& result);
    void ShowNamePanel(bool shown);
    void FitNamePanel();
    void ShowNobody();

    Ref<UIRichText> _nameDisplay;
    Portrait _current;
    Portrait _previous;
    Ref<IUIAnimated> _emotionAnimation;
    Ref<IDisplayBehaviour> _namePanelDisplay;
    Ref<IUIAnimated> _namePanelAnimation;
    Ref<ISkeletalBoneFollowerRegulator> _namePanelBoneFollower;
    Ref<UITransformComponent> _arrowDisplay;
    /// The plate's width in the template, and how much wider it is than its label.
    std::optional<std::pair<float, float>> _namePanelRest;

    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    Ref<ICharacter> _character;
    Ref<Sprite> _emotion;
    bool _isCharacterCurrent = false;
    bool _isMirror = false;
    TaskHandle _animation;
};

}  // namespace calverin
