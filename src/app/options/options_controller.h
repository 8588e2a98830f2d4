// Owns the options model, and checks a record before the model takes it.
#pragma once

#include "app/options/options.h"
#include "core/feature/controller.h"

namespace calverin {

class ICommunityFactory;

class IOptionsController : public virtual IController {
public:
    /// Empty before `Setup`; from then on always the same model.
    virtual const Ref<IOptions>& options() const = 0;

    virtual void Setup(ICommunityFactory& communityFactory) = 0;
    /// Throws an `ArgumentException` that names the first bad field.
    virtual void SetOptions(const OptionsData& data) = 0;
};

class OptionsController final : public Controller, public IOptionsController {
public:
    const Ref<IOptions>& options() const override { return _options; }

    void Setup(ICommunityFactory& communityFactory) override;
    void SetOptions(const OptionsData& data) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Options; }

    Ref<IOptions> _options;
};

}  // namespace calverin
