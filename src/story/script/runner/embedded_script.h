// A script text held as a model, and the factory that makes one.
#pragma once

#include <string>

#include "core/feature/factory.h"
#include "core/models/model.h"

namespace calverin {

class IEmbeddedScript : public virtual IModel {
public:
    /// Empty once the model has been released.
    virtual const std::string& code() const = 0;
};

class EmbeddedScript final : public Model, public IEmbeddedScript {
public:
    /// Refuses an empty text.
    explicit EmbeddedScript(std::string code);

    const std::string& code() const override { return _code; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _code;
};

class IEmbeddedScriptFactory : public virtual IDisposable {
public:
    /// Refuses an empty text.
    virtual Ref<IEmbeddedScript> CreateEmbeddedScript(std::string code) = 0;
};

class EmbeddedScriptFactory final : public Factory, public IEmbeddedScriptFactory {
public:
    Ref<IEmbeddedScript> CreateEmbeddedScript(std::string code) override;
};

}  // namespace calverin
