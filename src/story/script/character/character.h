// The characters of the story. Scripts, dialog lines, scene views and pictures all know a character by its uid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model.h"
#include "presentation/animation/tasks/scene_character.h"

namespace calverin {

struct CharacterUid {
    /// The detective, and the player's character unless a script chooses another.
    static constexpr const char* CALVERIN = "Calverin";
    /// The assistant, who goes by the name that the player chose.
    static constexpr const char* RUVORA = "Ruvora";
};

class ICharacter : public virtual IModel, public virtual ISceneCharacter {
public:
    virtual const std::string& localizedName() const = 0;
    virtual void setLocalizedName(std::string name) = 0;

    virtual bool isPlayerCharacter() const = 0;
    virtual void setIsPlayerCharacter(bool value) = 0;
};

class Character final : public Model, public ICharacter {
public:
    Character(std::string uid, std::string localizedName)
        : _uid(std::move(uid)), _localizedName(std::move(localizedName)) {}

    const std::string& uid() const override { return _uid; }

    const std::string& localizedName() const override { return _localizedName; }
    void setLocalizedName(std::string name) override { _localizedName = std::move(name); }

    bool isPlayerCharacter() const override { return _isPlayerCharacter; }
    void setIsPlayerCharacter(bool value) override { _isPlayerCharacter = value; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _uid;
    std::string _localizedName;
    bool _isPlayerCharacter = false;
};

/// The cast of a chapter. A character that is not in it reads as an empty reference.
class ICharacters : public virtual IModel {
public:
    Ref<ICharacter> calverin() const { return GetCharacter(CharacterUid::CALVERIN); }
    Ref<ICharacter> ruvora() const { return GetCharacter(CharacterUid::RUVORA); }
    virtual Ref<ICharacter> playerCharacter() const = 0;
    virtual int count() const = 0;

    /// Refuses a second character with the same uid.
    virtual void AddCharacter(Ref<ICharacter> character) = 0;
    /// Refuses an empty uid.
    virtual Ref<ICharacter> GetCharacter(std::string_view uid) const = 0;
};

/// Disposal empties it, and leaves the characters as they are.
class Characters final : public Model, public ICharacters {
public:
    Ref<ICharacter> playerCharacter() const override;
    int count() const override { return static_cast<int>(_characters.size()); }

    void AddCharacter(Ref<ICharacter> character) override;
    Ref<ICharacter> GetCharacter(std::string_view uid) const override;

    std::string ToString() const override;

private:
    void DoManagedDispose() override { _characters.clear(); }

    std::vector<Ref<ICharacter>> _characters;
};

}  // namespace calverin
