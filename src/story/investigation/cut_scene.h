// A scripted scene in progress.
#pragma once

#include <string>

#include "base/enum.h"
#include "base/object.h"

namespace calverin {

NAMED_ENUM(CutSceneState, None, Started, Stopped);

class ICutScene : public virtual Object {
public:
    /// That of the script function which is being played.
    virtual const std::string& name() const = 0;

    /// Set when the player skips, so that the scene's remaining lines are skipped too.
    virtual bool skipDialog() const = 0;
    virtual void setSkipDialog(bool skip) = 0;
};

class CutScene final : public ICutScene {
public:
    explicit CutScene(std::string name) : _name(RequireNotEmpty(std::move(name), "name")) {}

    const std::string& name() const override { return _name; }
    bool skipDialog() const override { return _skipDialog; }
    void setSkipDialog(bool skip) override { _skipDialog = skip; }

private:
    std::string _name;
    bool _skipDialog = false;
};

}  // namespace calverin
