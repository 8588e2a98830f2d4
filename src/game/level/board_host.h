// The board's host in the game: the panels of the game screen, and the level flow's window of a win.
#pragma once

#include "match3/view/board_host.h"

namespace calverin {

/// Looks the controllers up when asked, as some of them are made after the board's factories.
class BoardHost final : public IBoardHost {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit BoardHost(IDependencyInjection& dependencyInjection) : _dependencyInjection(dependencyInjection) {}

    Ref<IUIGamePanel> FindGamePanel() const override;
    Ref<IUIAccumulativeBonus> FindAccumulativeBonusPanel() const override;
    void HideAccumulativeBonusPanel() override;
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(Ref<IGameplayLevelCompleteDelegate> delegate,
                                                                     int starsMultiplier, int coins) override;
    bool IsLowEndDevice() const override;

private:
    IDependencyInjection& _dependencyInjection;
};

}  // namespace calverin
