#include "localization/localization_load_task.h"

#include "app/engine/device_error.h"

#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "localization/localization_parser.h"
#include "localization/localized_strings.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"

namespace calverin {

std::string GetLocalizationGroupName(const Asset& file) {
    return Concat(file.GetFullName(), "_", GetCode(file.language()));
}

LocalizationLoadTask::LocalizationLoadTask(ILocalizationManager& localizationManager, Ref<ITask> resourceLoader,
                                           Asset asset, std::string place,
                                           std::span<const LocalizedString* const> requiredKeys)
    : _localizationManager(localizationManager),
      _resourceLoader(Require(std::move(resourceLoader), "resourceLoader")),
      _asset(std::move(asset)),
      _place(std::move(place)),
      _requiredKeys(requiredKeys) {}

void LocalizationLoadTask::DoExecute() {
    ExecuteChildTask(_resourceLoader, Bind<&LocalizationLoadTask::OnLoaderCompleted>(this));
}

void LocalizationLoadTask::OnLoaderCompleted(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        Fail(result.error());
        return;
    }
    const auto resource = result.data().As<Ref<IResource<std::string>>>();
    if (!IsResourceLoaded(resource)) {
        FailWith(LocalizationErrorCode::LOAD_FAILED, "LocalizationLoadTask#OnLocalizationAssetLoaded failed",
                 Lang::localizationErrorLoadFailedMsg);
        return;
    }
    const Ref<LocalizedStrings> strings = ParseOrFail(resource->data());
    if (!strings) {
        return;
    }
    Trace("Add Strings to manager");
    if (_localizationManager.HasStrings(strings->groupName(), strings->locale())) {
        LogError(Concat("Attempt to add strings ", strings->groupName(), " again"));
    } else {
        _localizationManager.AddStrings(strings);
    }
    Succeed();
}

Ref<LocalizedStrings> LocalizationLoadTask::ParseOrFail(std::string_view text) {
    Ref<LocalizedStrings> strings =
        Make<LocalizedStrings>(_asset.details<LocalizationFileAsset>().locale, GetLocalizationGroupName(_asset));
    std::string fault;
    try {
        LocalizationParser::Parse(text, Bind<&LocalizedStrings::AddString>(strings), nullptr, /*allowEmpty=*/true);
        Trace("Parse content for ", strings);
    } catch (const ArgumentException& exception) {
        fault = "exception: " + Describe(exception);
    }
    if (fault.empty() && strings->isEmpty()) {
        fault = "null strings";
    }
    // A file cut short, or without some of the texts that the game shows, would show their keys in their place.
    std::vector<std::string_view> missing;
    for (const LocalizedString* required : fault.empty() ? _requiredKeys : decltype(_requiredKeys)()) {
        if (!strings->HasString(required->key())) {
            missing.push_back(required->key());
        }
    }
    if (!missing.empty()) {
        fault = Concat("missing ", missing.size(), " texts, such as ", missing.front());
    }
    if (fault.empty()) {
        return strings;
    }
    Trace("Parse failed. strings=, parseException=", fault);
    FailWith(LocalizationErrorCode::PARSE_FAILED, Concat("Parse <", _asset.GetFullName(), "> failed dur to ", fault),
             Lang::localizationErrorLoadFailedMsg, DeviceError({platform::LocalFault::Kind::Damaged, _place}));
    return nullptr;
}

Ref<ITask> LocalizationTaskFactory::CreateStartupLocalizationLoadTask(const Locale& locale) {
    return CreateLoad(Asset::MainLocalization(locale), Lang::All());
}

Ref<ITask> LocalizationTaskFactory::CreateLocalizationLoad(SeasonChapter chapter, const Locale& locale) {
    return CreateLoad(Asset::ChapterLocalization(chapter, locale));
}

Ref<ITask> LocalizationTaskFactory::CreateOriginChapterLocalizationLoad(SeasonChapter chapter, const Locale& locale) {
    return CreateLoad(Asset::ChapterOriginComicsLocalization(chapter, locale));
}

Ref<ITask> LocalizationTaskFactory::CreateLoad(const Asset& file,
                                               std::span<const LocalizedString* const> requiredKeys) {
    return Make<LocalizationLoadTask>(_localizationManager, _resourceController.CreateLoadResource<std::string>(file),
                                      file, _paths.GetPath(file), requiredKeys);
}

}  // namespace calverin
