// A text key as a value, which turns into the text of the current language each time it is read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/localized_string.h"

namespace calverin {

class LocalizedString final : public ILocalizedString {
public:
    /// Refuses an empty key.
    explicit LocalizedString(std::string key);

    std::string_view key() const { return _key; }

    /// The key itself when it has no text. Throws while no localisation manager is installed.
    std::string ToString() const override;

    bool operator==(const LocalizedString& other) const { return _key == other._key; }

private:
    friend class Lang;

    // The catalogue's entries point at literals, which makes them ready before any static initialiser runs.
    struct Literal {
        const char* text;
    };
    constexpr explicit LocalizedString(Literal key) : _key(key.text) {}

    std::shared_ptr<const std::string> _ownedKey;
    std::string_view _key;
};

}  // namespace calverin
