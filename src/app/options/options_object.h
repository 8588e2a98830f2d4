// The configuration asset, and the start-up step that reads it.
#pragma once

#include "app/model/application_error_code.h"
#include "app/options/options_data.h"
#include "core/injection/container.h"
#include "platform/scene/behaviour.h"

namespace calverin {

class IOptionsController;

class IOptionsObject : public virtual Object {
public:
    virtual OptionsData GetOptionsData() const = 0;
    /// Replaces the asset's own address, for a program that is told another.
    virtual void setAssetsBaseUrl(std::string url) = 0;
};

/// The behaviour of the template "Options". Without an assets address the local pack is used.
class OptionsObject final : public Behaviour, public IOptionsObject {
public:
    static void DescribeFields(FieldList& fields);

    OptionsData GetOptionsData() const override;
    void setAssetsBaseUrl(std::string url) override { _options.assetsBaseUrl = std::move(url); }

private:
    OptionsData _options;
};

/// Options that are refused throw out of `Execute`.
class StartupLoadOptionsTask final : public ApplicationTask {
public:
    using Inject = Deps<IOptionsController, IOptionsObject>;
    StartupLoadOptionsTask(IOptionsController& optionsController, IOptionsObject& optionsObject)
        : _optionsController(optionsController), _optionsObject(optionsObject) {}

private:
    void DoExecute() override;

    IOptionsController& _optionsController;
    IOptionsObject& _optionsObject;
};

}  // namespace calverin
