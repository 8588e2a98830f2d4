/*
 * Chooses a label's font size from steps that are sorted by rising character count. `SetList`
 * sorts and checks the steps, and `Fit` applies the last one that the text reaches, or the default
 * size if it reaches none.
 */
#include "ui/framework/labels/text_size_fitter.h"

#include "base/text.h"
#include "core/log.h"
#include "platform/scene/fields.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

void TextSizeSetup::DescribeFields(FieldList& fields) {
    fields.Add("symbolsCount", &TextSizeSetup::symbolsCount);
    fields.Add("textSize", &TextSizeSetup::textSize);
}

void TextSizeFitter::DescribeFields(FieldList& fields) {
    fields.Add("defaultSize", &TextSizeFitter::_defaultSize);
    fields.Add("lenToSize", &TextSizeFitter::_lenToSize);
}

void TextSizeFitter::setDefaultSize(int size) {
    _defaultSize = size;
    Fit();
}

// Works on copies and stores them at the end, so a refused list leaves the old steps and default
// size in place. Of several entries that give a default size, the last one wins.
void TextSizeFitter::SetList(std::vector<TextSizeSetup> setupList) {
    int defaultSize = _defaultSize;
    std::vector<TextSizeSetup> steps;
    for (const TextSizeSetup& entry : setupList) {
        if (entry.symbolsCount == 0 && entry.textSize > 0) {
            defaultSize = entry.textSize;
            continue;
        }
        // Inserting before the first larger count keeps the steps sorted, so an equal count can
        // only stand right before that place. With steps 10 and 20, an entry for 15 goes between
        // them and another for 20 is refused.
        const auto later = std::find_if(steps.begin(), steps.end(), [&](const TextSizeSetup& step) {
            return step.symbolsCount > entry.symbolsCount;
        });
        if (entry.symbolsCount > 0 && later != steps.begin() && std::prev(later)->symbolsCount == entry.symbolsCount) {
            const std::string problem = "Duplicate values of symbols count in text size fitter setup.";
            ULog::Error(problem);
            throw ArgumentException(problem, "setupList");
        }
        steps.insert(later, entry);
    }
    _lenToSize = std::move(steps);
    setDefaultSize(defaultSize);
}

void TextSizeFitter::Fit() {
    const Ref<UIRichText> target = GetComponent<UIRichText>();
    if (!target) {
        return;
    }
    const auto length = static_cast<int>(CodePointCount(target->text()));
    int size = _defaultSize;
    // Stopping at the first larger count relies on the rising order, which steps read from the
    // fields must already have. With default 36 and steps 10 to 30 and 20 to 24, a text of 9 gets
    // 36, one of 15 gets 30 and one of 20 gets 24.
    for (const TextSizeSetup& step : _lenToSize) {
        if (step.symbolsCount > length) {
            break;
        }
        size = step.textSize;
    }
    target->SetFontSize(size);
}

}  // namespace calverin
