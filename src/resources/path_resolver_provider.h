// What the path resolver must know of the player: the prologue's assets lie in different folders for old and new
// players.
#pragma once

#include "base/object.h"

namespace calverin {

class IPathResolverProvider : public virtual Object {
public:
    virtual bool isNewPrologue() const = 0;
};

/// For a host that has no player.
class EditorPathResolverProvider final : public IPathResolverProvider {
public:
    bool isNewPrologue() const override { return _isNewPrologue; }
    void setIsNewPrologue(bool value) { _isNewPrologue = value; }

private:
    bool _isNewPrologue = false;
};

}  // namespace calverin
