// How the prizes of an investigation and of a riddle come on screen.
#pragma once

#include "ui/animation/ui_animation_factory.h"

namespace calverin {

class ICommonTaskFactory;

/// The events of the present's animation bring in the title, the prizes and the close label. It ends when the present
/// and the rays have both appeared; ended otherwise, it leaves the window fully shown.
class ShowInvestigationRewardWindowAnimation final : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory>;
    explicit ShowInvestigationRewardWindowAnimation(IUIAnimationFactory& animationFactory)
        : _animationFactory(animationFactory) {}

    void Setup(InvestigationRewardWindowParts window);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void OnPresentEvent(const std::string& eventId);
    void OnPresentAppeared(const Result& result);
    void OnRaysAppeared(const Result& result);
    void NoteAppeared();
    Ref<Tween> TitleFlight() const;
    Ref<Tween> PrizesSpread() const;
    Ref<Tween> CloseLabelBounce() const;

    IUIAnimationFactory& _animationFactory;
    InvestigationRewardWindowParts _window;
    bool _isOtherAppeared = false;
};

/// Runs until it is interrupted, and then puts the window back as the next showing needs it.
class ShowEnigmaPrizeWindowAnimation final : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory, ICommonTaskFactory>;
    ShowEnigmaPrizeWindowAnimation(IUIAnimationFactory& animationFactory, ICommonTaskFactory& commonTaskFactory)
        : _animationFactory(animationFactory), _commonTaskFactory(commonTaskFactory) {}

    void Setup(EnigmaPrizeWindowParts window, bool isWinningAnimation);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void PutPrizesAway(float spacing);
    void OnPlayed(const Result& result);

    IUIAnimationFactory& _animationFactory;
    ICommonTaskFactory& _commonTaskFactory;
    EnigmaPrizeWindowParts _window;
    bool _isWinningAnimation = false;
    float _spacing = 0;
};

}  // namespace calverin
