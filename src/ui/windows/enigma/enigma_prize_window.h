// What an answer has earned, with Calverin's comment on it and the time until the next riddle.
#pragma once

#include <string>
#include <vector>

#include "story/location/enigma/enigma_views.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class DataGroup;
class UIRichText;

/// Of the bracketed fragments in the texts of the riddle's windows.
inline constexpr std::string_view kEnigmaHighlightColor = "#148add";

NAMED_ENUM(EnigmaPrizeState, None, Win, Lose);

class UIEnigmaPrizeStateBehavior final : public StateBehaviour<EnigmaPrizeState> {};

/// Fields: dataGroup, messageDisplay, nextEnigmaDisplay, stateBehavior, glowAnimation, winAnimation, loseAnimation,
/// characterTransform, contentTransform, prizeLayoutGroup, prizeTransform.
class UIEnigmaPrizeWindow final : public IUIEnigmaPrizeWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EnigmaPrize; }
    EnigmaPrizeWindowParts animatedParts() const override;

    void Setup(const std::vector<Ref<IPrize>>& prizeList, std::string_view message, int hours, bool isWinning) override;
    void ShowParts(bool content, bool character) override;

private:
    void DoClearOnClosed() override;

    Ref<DataGroup> _dataGroup;
    Ref<UIRichText> _messageDisplay;
    Ref<UIRichText> _nextEnigmaDisplay;
    Ref<UIEnigmaPrizeStateBehavior> _stateBehavior;
    Ref<IUIAnimated> _glowAnimation;
    Ref<IUIAnimated> _winAnimation;
    Ref<IUIAnimated> _loseAnimation;
    Ref<UITransformComponent> _characterTransform;
    Ref<UITransformComponent> _contentTransform;
    Ref<IUILayoutGroup> _prizeLayoutGroup;
    Ref<UITransformComponent> _prizeTransform;
};

}  // namespace calverin
