// Owns the options model, and checks a record before the model takes it.
#pragma once

#include "app/options/options.h"
#include "core/feature/controller.h"

namespace calverin {

/// Makes the options model, empty until it is given its record.
class IOptionsFactory : public virtual IDisposable {
public:
    virtual Ref<IOptions> CreateOptions() = 0;
};

class IOptionsController : public virtual IController {
public:
    /// Empty before `Setup`; from then on always the same model.
    virtual const Ref<IOptions>& options() const = 0;

    /// Keeps the factory, and disposes it with itself.
    virtual void Setup(Ref<IOptionsFactory> factory) = 0;
    /// Throws an `ArgumentException` that names the first bad field.
    virtual void SetOptions(const OptionsData& data) = 0;
};

class OptionsController final : public Controller, public IOptionsController {
public:
    const Ref<IOptions>& options() const override { return _options; }

    void Setup(Ref<IOptionsFactory> factory) override;
    void SetOptions(const OptionsData& data) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Options; }
    void DoManagedDispose() override;

    Ref<IOptionsFactory> _factory;
    Ref<IOptions> _options;
};

}  // namespace calverin
