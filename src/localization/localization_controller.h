// Chooses the language of the run from the device's, and hands out the loads of its texts.
#pragma once

#include "core/feature/controller.h"
#include "localization/locale.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

// Declarations are enough here, as the header uses these types only through references, pointers
// and `Ref`.
class IApplicationManager;
class ICommonTaskFactory;
class ILocalizationManager;
class ILocalizationTaskFactory;
class IResourceController;

// The create methods only make a task; the caller runs it. They and the queries need `Setup` to
// have been called.
class ILocalizationController : public virtual IController {
public:
    /// Installs the manager and sets its locale, so that texts read as their keys until the main file is loaded.
    virtual void Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory,
                       ILocalizationTaskFactory& taskFactory, ILocalizationManager& localizationManager,
                       IApplicationManager& applicationManager) = 0;

    // The locale is read when the task is made, not when it runs.
    virtual Ref<ITask> CreateStartupLocalizationLoadTask() = 0;
    /// Refuses season 0.
    virtual Ref<ITask> CreateChapterLocalizationLoader(SeasonChapter chapter) = 0;
    virtual Ref<ITask> CreateOriginChapterLocalizationLoad(SeasonChapter chapter) = 0;
    // Compares the whole locale, region included, although lookups of single texts go by language
    // alone.
    virtual bool HasChapterLocalization(SeasonChapter chapter) const = 0;
    // Asks about the group of the origin file, which is loaded apart from the chapter's other
    // texts, so one answer does not imply the other.
    virtual bool HasOriginChapterLocalization(SeasonChapter chapter) const = 0;
};

class LocalizationController final : public Controller, public ILocalizationController {
public:
    void Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory,
               ILocalizationTaskFactory& taskFactory, ILocalizationManager& localizationManager,
               IApplicationManager& applicationManager) override;

    Ref<ITask> CreateStartupLocalizationLoadTask() override;
    Ref<ITask> CreateChapterLocalizationLoader(SeasonChapter chapter) override;
    Ref<ITask> CreateOriginChapterLocalizationLoad(SeasonChapter chapter) override;
    bool HasChapterLocalization(SeasonChapter chapter) const override;
    bool HasOriginChapterLocalization(SeasonChapter chapter) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Localization; }
    // Disposes of the manager as well, although `Setup` received it by reference.
    void DoManagedDispose() override;

    Language ChooseLanguage(const IApplicationManager& applicationManager) const;
    // Gives a copy; throws while there is no manager or the manager has no locale.
    Locale currentLocale() const;

    // Null before `Setup` and again after disposal, which is how `currentLocale()` recognises both
    // states.
    Ref<ILocalizationManager> _localizationManager;
    // Not owned: the factory must outlive the use of this controller.
    ILocalizationTaskFactory* _taskFactory = nullptr;
};

}  // namespace calverin
