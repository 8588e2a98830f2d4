// Picks the font size of the label on its object from the length of its text.
#pragma once

#include <vector>

#include "app/engine/entity_behaviour.h"

namespace calverin {

/// The size of texts of at least this many characters.
struct TextSizeSetup {
    static void DescribeFields(FieldList& fields);

    int symbolsCount = 0;
    int textSize = 0;
};

/// It fits when it is created and when it is given sizes, not when the text changes.
/// Fields: defaultSize (36), lenToSize (by rising count).
class TextSizeFitter final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    int defaultSize() const { return _defaultSize; }
    void setDefaultSize(int size);
    /// In any order; an entry for no characters becomes the default size. Refuses two entries for one count.
    void SetList(std::vector<TextSizeSetup> setupList);

private:
    void OnAwake() override { Fit(); }
    void Fit();

    int _defaultSize = 36;
    std::vector<TextSizeSetup> _lenToSize;
};

}  // namespace calverin
