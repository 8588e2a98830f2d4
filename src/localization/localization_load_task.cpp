/*
 * Loads a file of texts, parses it into a group of its own, checks that it is whole and only then
 * hands the group to the manager. The factory picks the asset and pairs the task with a loader for
 * it; the task runs the loader as a child and goes on in `OnLoaderCompleted`. A fault in parsing
 * or checking ends the task before the manager is touched. The main file is also checked against
 * the keys of `Lang`, while chapter files are checked only against their own count.
 */
#include "localization/localization_load_task.h"

#include "app/engine/device_error.h"
#include "base/text.h"

#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "localization/localization_parser.h"
#include "localization/localized_strings.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"

namespace calverin {

// Only the language's code is appended, not the region. `LocalizationController` builds names with
// this function to ask for loaded groups, so a change here serves both sides.
std::string GetLocalizationGroupName(const Asset& file) {
    return Concat(file.GetFullName(), "_", GetCode(file.language()));
}

// `requiredKeys` is a span and owns nothing: the array behind it must outlive the task, as must
// the manager and the resource controller.
LocalizationLoadTask::LocalizationLoadTask(ILocalizationManager& localizationManager,
                                           IResourceController& resourceController, Ref<ITask> resourceLoader,
                                           Asset asset, std::string place,
                                           std::span<const LocalizedString* const> requiredKeys)
    : _localizationManager(localizationManager),
      _resourceController(resourceController),
      _resourceLoader(Require(std::move(resourceLoader), "resourceLoader")),
      _asset(std::move(asset)),
      _place(std::move(place)),
      _requiredKeys(requiredKeys) {}

void LocalizationLoadTask::DoExecute() {
    ExecuteChildTask(_resourceLoader, Bind<&LocalizationLoadTask::OnLoaderCompleted>(this));
}

void LocalizationLoadTask::OnLoaderCompleted(const TaskResult& result) {
    // A result that arrives after the working phase must neither add texts nor end the task a
    // second time.
    if (!isWorkingPhase()) {
        return;
    }
    // The loader's own error is passed on unchanged; `LOAD_FAILED` is for a loader that reports no
    // error but leaves the resource unloaded.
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
    const Ref<LocalizedStrings> strings = ParseOrFail(resource);
    if (!strings) {
        return;
    }
    Trace("Add Strings to manager");
    // Tested first because `AddStrings` throws for a name and locale it already has. Two loads of
    // one file can both be under way; the later one then keeps the earlier group and still
    // succeeds. The file has been parsed by now, so a damaged one fails even if its group is
    // present.
    if (_localizationManager.HasStrings(strings->groupName(), strings->locale())) {
        LogError(Concat("Attempt to add strings ", strings->groupName(), " again"));
    } else {
        _localizationManager.AddStrings(strings);
    }
    Succeed();
}

Ref<LocalizedStrings> LocalizationLoadTask::ParseOrFail(const Ref<IResource<std::string>>& resource) {
    const std::string_view text = resource->data();
    // Filled outside the manager, so that lookups never see a half-read file.
    Ref<LocalizedStrings> strings =
        Make<LocalizedStrings>(_asset.details<LocalizationFileAsset>().locale, GetLocalizationGroupName(_asset));
    std::optional<std::string> count;
    // Counts the text lines only; the count line returns before the increment. A file of two texts
    // and its count line leaves 2 here.
    std::size_t texts = 0;
    std::string fault;
    try {
        LocalizationParser::Parse(
            text,
            [&](std::string_view key, std::string value) {
                // The count ends the file, so that a line after it, or a second count, is of a file that has been
                // put together from others.
                if (count) {
                    throw ArgumentException(key == kTextCountKey
                                                ? Concat("The file gives ", kTextCountKey, " twice")
                                                : Concat("The text ", key, " comes after ", kTextCountKey));
                }
                if (key == kTextCountKey) {
                    // Kept as text until the whole file has been read, for `WholenessFault` to
                    // compare.
                    count = std::move(value);
                    return;
                }
                strings->AddString(key, std::move(value));
                ++texts;
            },
            nullptr, /*allowEmpty=*/true);
        Trace("Parse content for ", strings);
    } catch (const ArgumentException& exception) {
        // Faults found by the parser and those thrown in the callback above end up in the same
        // message.
        fault = "exception: " + Describe(exception);
    }
    // The first fault found is the one reported. This test is needed besides the count: a file
    // with nothing but a count of 0 agrees with itself and would otherwise pass.
    if (fault.empty() && strings->isEmpty()) {
        fault = "null strings";
    }
    if (fault.empty()) {
        fault = WholenessFault(*strings, count, texts);
    }
    if (fault.empty()) {
        return strings;
    }
    Trace("Parse failed. strings=, parseException=", fault);
    // Read again at the next load, so that a retry finds a file that has been put right.
    _resourceController.ClearIfNotCaptured(resource);
    FailWith(LocalizationErrorCode::PARSE_FAILED, Concat("Parse <", _asset.GetFullName(), "> failed dur to ", fault),
             Lang::localizationErrorLoadFailedMsg, DeviceError({platform::LocalFault::Kind::Damaged, _place}));
    return nullptr;
}

// A file cut short, even at the end of a line, or without some of the texts that the game shows, would show their keys
// in their place. Every file of texts tells how many it holds; the main one must also hold every text of the game's
// own.
std::string LocalizationLoadTask::WholenessFault(const LocalizedStrings& strings,
                                                 const std::optional<std::string>& count, std::size_t texts) const {
    // The count is the last line, so a file cut anywhere before it has none, even if every line
    // left is sound.
    if (!count) {
        return Concat("no ", kTextCountKey, " line: cut short after ", texts, " texts");
    }
    // Finds texts lost from the middle: two texts under a count of 3 give "2 texts where" and so
    // on.
    if (ParseNumber<std::size_t>(*count) != texts) {
        return Concat(texts, " texts where ", kTextCountKey, " says ", *count);
    }
    std::vector<std::string_view> missing;
    // Catches what the count cannot: a file that agrees with its own count but was made without a
    // text the code needs. With no required keys the loop does nothing.
    for (const LocalizedString* required : _requiredKeys) {
        if (!strings.HasString(required->key())) {
            missing.push_back(required->key());
        }
    }
    // All missing keys are gathered to give their number, but only the first is named.
    return missing.empty() ? "" : Concat("missing ", missing.size(), " texts, such as ", missing.front());
}

Ref<ITask> LocalizationTaskFactory::CreateStartupLocalizationLoadTask(const Locale& locale) {
    // Passing the whole catalogue makes each new entry of `Lang` mandatory in the main file of
    // every language.
    return CreateLoad(Asset::MainLocalization(locale), Lang::All());
}

Ref<ITask> LocalizationTaskFactory::CreateLocalizationLoad(SeasonChapter chapter, const Locale& locale) {
    return CreateLoad(Asset::ChapterLocalization(chapter, locale));
}

Ref<ITask> LocalizationTaskFactory::CreateOriginChapterLocalizationLoad(SeasonChapter chapter, const Locale& locale) {
    return CreateLoad(Asset::ChapterOriginComicsLocalization(chapter, locale));
}

// The same asset goes to the loader and to the task, so the group's name and locale match the file
// that was read. The path is used only to report a damaged file.
Ref<ITask> LocalizationTaskFactory::CreateLoad(const Asset& file,
                                               std::span<const LocalizedString* const> requiredKeys) {
    return Make<LocalizationLoadTask>(_localizationManager, _resourceController,
                                      _resourceController.CreateLoadResource<std::string>(file), file,
                                      _paths.GetPath(file), requiredKeys);
}

}  // namespace calverin
