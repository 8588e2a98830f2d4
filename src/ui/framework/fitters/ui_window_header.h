// A window's title on a plate in one of four colour schemes.
#pragma once

#include <optional>

#include "base/enum.h"
#include "platform/text/font_material.h"
#include "ui/framework/components/ui_component.h"

namespace platform {
class Sprite;
}

namespace calverin {

class UIImage;
class UIRichText;

NAMED_ENUM(UIWindowHeaderState, YellowHeader, RedHeader, BlueHeader, GreenHeader);

struct UIWindowHeaderSetup {
    static void DescribeFields(FieldList& fields);

    Ref<Sprite> background;
    Color textColor;
    std::optional<FontMaterial> textMaterial;
};

/// Fields: state, yellowHeaderSetup, redHeaderSetup, blueHeaderSetup, greenHeaderSetup, titleDisplay,
/// backgroundDisplay, changeFontSizeSymbolsLimit (10: the longest title that keeps the bigger font).
class UIWindowHeader final : public UIComponent {
public:
    static constexpr int kBiggerLabelFontSize = 65;
    static constexpr int kLowerLabelFontSize = 55;

    static void DescribeFields(FieldList& fields);

    /// Refuses an empty text.
    void Setup(std::string text, std::optional<UIWindowHeaderState> state = {});

    std::string title() const;
    void setTitle(std::string text);
    UIWindowHeaderState currentState() const { return _state; }
    void setCurrentState(UIWindowHeaderState state);

    const Ref<UIRichText>& labelDisplay() const { return _titleDisplay; }
    const Ref<UIImage>& backgroundDisplay() const { return _backgroundDisplay; }
    /// Once, when the template sets no plate.
    void setBackgroundDisplay(Ref<UIImage> image);

private:
    void OnAwake() override;
    void DoManagedDispose() override;

    const UIWindowHeaderSetup& scheme() const;
    void ApplyFontSize();
    void ApplyScheme();

    UIWindowHeaderState _state = UIWindowHeaderState::YellowHeader;
    UIWindowHeaderSetup _yellowHeaderSetup;
    UIWindowHeaderSetup _redHeaderSetup;
    UIWindowHeaderSetup _blueHeaderSetup;
    UIWindowHeaderSetup _greenHeaderSetup;
    Ref<UIRichText> _titleDisplay;
    int _changeFontSizeSymbolsLimit = 10;
    Ref<UIImage> _backgroundDisplay;
};

/// Marks a window's row of buttons.
class UIWindowButtonPanel final : public UIComponent {};

}  // namespace calverin
