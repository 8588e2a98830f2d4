// The location screen's HUD groups as a level that a story script plays shows and hides them.
#pragma once

#include <optional>
#include <string_view>

#include "base/object.h"
#include "core/result.h"

namespace calverin {

/// Implemented by whoever holds the groups for the current investigation.
class ILocationScreenElements : public virtual Object {
public:
    /// A group without a value is left alone.
    virtual void SetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                     std::optional<bool> isBottomVisible, std::string_view reason,
                                                     DidComplete onComplete = nullptr) = 0;
};

}  // namespace calverin
