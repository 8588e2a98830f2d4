// Loads one localisation file into a group of texts of the manager: all of the file, or on any fault none of it.
#pragma once

#include <optional>
#include <span>

#include "core/feature/factory.h"
#include "core/feature/task_base.h"
#include "resources/asset.h"

namespace calverin {

class ILocalizationManager;
class IPathResolver;
class IResourceController;
template <class Data>
class IResource;
class LocalizedString;
class LocalizedStrings;

struct LocalizationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Localization";
    enum { UNKNOWN, LOAD_FAILED, PARSE_FAILED };
};

/// "calverin_en.txt_en" for the main file in English.
std::string GetLocalizationGroupName(const Asset& file);

/// A file that is in the manager already is only logged. One that holds no texts, fewer than its count of texts says or
/// none, or lacks any of `requiredKeys`, is a damaged file of the game, at `place`.
class LocalizationLoadTask final : public DomainTask<LocalizationErrorCode, LogSection::Localization> {
public:
    LocalizationLoadTask(ILocalizationManager& localizationManager, IResourceController& resourceController,
                         Ref<ITask> resourceLoader, Asset asset, std::string place,
                         std::span<const LocalizedString* const> requiredKeys = {});

private:
    void DoExecute() override;
    void OnLoaderCompleted(const TaskResult& result);
    /// Fails the task, and gives nothing, unless the text has entries and no fault.
    /// A damaged file is dropped from the cache.
    Ref<LocalizedStrings> ParseOrFail(const Ref<IResource<std::string>>& resource);
    /// Empty for a whole file, else what it lacks.
    std::string WholenessFault(const LocalizedStrings& strings, const std::optional<std::string>& count,
                               std::size_t texts) const;

    ILocalizationManager& _localizationManager;
    IResourceController& _resourceController;
    Ref<ITask> _resourceLoader;
    Asset _asset;
    std::string _place;
    std::span<const LocalizedString* const> _requiredKeys;
};

class ILocalizationTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateStartupLocalizationLoadTask(const Locale& locale) = 0;
    virtual Ref<ITask> CreateLocalizationLoad(SeasonChapter chapter, const Locale& locale) = 0;
    virtual Ref<ITask> CreateOriginChapterLocalizationLoad(SeasonChapter chapter, const Locale& locale) = 0;
};

class LocalizationTaskFactory final : public Factory, public ILocalizationTaskFactory {
public:
    using Inject = Deps<IResourceController, ILocalizationManager, IPathResolver>;
    LocalizationTaskFactory(IResourceController& resourceController, ILocalizationManager& localizationManager,
                            IPathResolver& paths)
        : _resourceController(resourceController), _localizationManager(localizationManager), _paths(paths) {}

    Ref<ITask> CreateStartupLocalizationLoadTask(const Locale& locale) override;
    Ref<ITask> CreateLocalizationLoad(SeasonChapter chapter, const Locale& locale) override;
    Ref<ITask> CreateOriginChapterLocalizationLoad(SeasonChapter chapter, const Locale& locale) override;

private:
    Ref<ITask> CreateLoad(const Asset& file, std::span<const LocalizedString* const> requiredKeys = {});

    IResourceController& _resourceController;
    ILocalizationManager& _localizationManager;
    IPathResolver& _paths;
};

}  // namespace calverin
