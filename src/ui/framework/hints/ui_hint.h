// A hint: a small popup over the location screen that takes no cover and locks nothing.
#pragma once

#include <string_view>

#include "resources/sound_effect.h"
#include "ui/framework/components/ui_popup.h"

namespace calverin {

struct HintErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Hint";
    enum { UNKNOWN, HINT_INSTANCE_IS_NOT_SET, PREPARE_FAILED, HINT_IS_OPENED };
};

/// Fields: sound.
class UIHint : public UIPopup {
public:
    static void DescribeFields(FieldList& fields);

    SoundEffect sound() const { return _sound; }

private:
    SoundEffect _sound = SoundEffect::None;
};

}  // namespace calverin
