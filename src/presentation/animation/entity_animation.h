// An animation as the story names it for a character, and the factory of such models.
#pragma once

#include <string>

#include "core/feature/factory.h"
#include "core/models/model.h"

namespace calverin {

// Describes one animation by its uid and two flags, and makes such descriptions. The factory hands
// out the read-only interface, so its callers can read the values but not change them. The model
// takes all three in its constructor and resets them when it is disposed.
class IEntityAnimation : public virtual IBindableModel {
public:
    virtual const std::string& uid() const = 0;
    virtual bool isConst() const = 0;
    virtual bool notLoop() const = 0;
};

class EntityAnimation final : public Model, public IEntityAnimation {
public:
    EntityAnimation(std::string uid, bool isConst, bool notLoop)
        : _uid(std::move(uid)), _isConst(isConst), _notLoop(notLoop) {}

    // Refers to the model's own string: disposal empties it, and the reference must not outlive
    // the model. Copy it to keep it longer.
    const std::string& uid() const override { return _uid; }
    bool isConst() const override { return _isConst; }
    bool notLoop() const override { return _notLoop; }
    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _uid;
    bool _isConst;
    bool _notLoop;
};

class IAnimationModelFactory : public virtual IDisposable {
public:
    virtual Ref<IEntityAnimation> CreateAnimation(std::string uid, bool isConst, bool notLoop) = 0;
};

class AnimationModelFactory final : public Factory, public IAnimationModelFactory {
public:
    Ref<IEntityAnimation> CreateAnimation(std::string uid, bool isConst, bool notLoop) override;
};

}  // namespace calverin
