// What a character says outside a dialog: a few phrases, shown one after another in a cloud.
#pragma once

#include <string>
#include <vector>

#include "core/models/model.h"

namespace calverin {

struct SpeechData {
    std::vector<std::string> localizedPhraseKeys;
};

class ISpeech : public virtual IModel {
public:
    /// Translated, and never empty.
    virtual const std::vector<std::string>& localizedPhrases() const = 0;
};

class Speech final : public Model, public ISpeech {
public:
    explicit Speech(std::vector<std::string> localizedPhrases)
        : _localizedPhrases(RequireNotEmpty(std::move(localizedPhrases), "localizedPhrases")) {}

    const std::vector<std::string>& localizedPhrases() const override { return _localizedPhrases; }

    std::string ToString() const override { return "Speech{}"; }

private:
    std::vector<std::string> _localizedPhrases;
};

}  // namespace calverin
