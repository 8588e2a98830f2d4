// Makes the characters of a chapter.
#pragma once

#include <string>

#include "core/feature/factory.h"

namespace calverin {

class ICharacter;
class ICharacters;
class ILocalizationManager;
struct CharacterData;

class ICharacterFactory : public virtual IDisposable {
public:
    /// Refuses an empty uid or name.
    virtual Ref<ICharacter> CreateCharacter(std::string uid, std::string localizedName) = 0;
    /// The name is translated here, once.
    virtual Ref<ICharacter> CreateCharacter(const CharacterData& data) = 0;
    virtual Ref<ICharacters> CreateCharacters() = 0;
};

class CharacterFactory final : public Factory, public ICharacterFactory {
public:
    using Inject = Deps<ILocalizationManager>;
    explicit CharacterFactory(ILocalizationManager& localizationManager) : _localizationManager(localizationManager) {}

    Ref<ICharacter> CreateCharacter(std::string uid, std::string localizedName) override;
    Ref<ICharacter> CreateCharacter(const CharacterData& data) override;
    Ref<ICharacters> CreateCharacters() override;

private:
    ILocalizationManager& _localizationManager;
};

}  // namespace calverin
