// The current locale and the loaded groups of texts, in which every key is looked up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/disposable.h"
#include "localization/locale.h"
#include "resources/asset_type.h"
#include "resources/icon_model.h"

namespace calverin {

class ICommonTaskFactory;
class IResourceController;
class LocalizedStrings;
class TaskHolder;

/// Lookups go by the current language alone, whatever the region, and the group added first wins. An empty key is
/// refused.
class ILocalizationManager : public virtual IDisposable {
public:
    virtual const std::optional<Locale>& currentLocale() const = 0;
    virtual void setCurrentLocale(const Locale& locale) = 0;

    /// Needed only for `GetSpriteResource`.
    virtual void Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory) = 0;

    /// Throws `InvalidOperationException` when a group of that name and locale is there already.
    virtual void AddStrings(Ref<LocalizedStrings> value) = 0;
    virtual void RemoveStrings(std::string_view groupName) = 0;
    /// Removes every group of the locale's language.
    virtual void RemoveStrings(const Locale& locale) = 0;
    virtual void RemoveStrings(const Ref<LocalizedStrings>& strings) = 0;
    virtual bool HasStrings(std::string_view groupName, const Locale& locale) const = 0;

    /// A key without a text is logged as an error and stands for itself.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool HasString(std::string_view key) const = 0;
    /// Overwrites an existing text; false when there is none.
    virtual bool ReplaceString(std::string_view key, std::string value) = 0;

    /// The sprite `key` of the sheet in the current language. Its load is started here; the caller observes its state.
    virtual Ref<IResource<Sprite>> GetSpriteResource(std::string key, std::string sheetName, std::string sheetDirPath,
                                                     bool byVariant, AssetType assetType) = 0;
};

class LocalizationManager final : public Disposable, public ILocalizationManager {
public:
    /// The manager through which every `LocalizedString` is read; empty until one is installed.
    static Ref<ILocalizationManager> instance();
    static void SetLocalizationManager(Ref<ILocalizationManager> manager);

    const std::optional<Locale>& currentLocale() const override { return _currentLocale; }
    void setCurrentLocale(const Locale& locale) override { _currentLocale = locale; }

    void Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory) override;

    void AddStrings(Ref<LocalizedStrings> value) override;
    void RemoveStrings(std::string_view groupName) override;
    void RemoveStrings(const Locale& locale) override;
    void RemoveStrings(const Ref<LocalizedStrings>& strings) override;
    bool HasStrings(std::string_view groupName, const Locale& locale) const override;

    std::string GetString(std::string_view key) const override;
    bool HasString(std::string_view key) const override;
    bool ReplaceString(std::string_view key, std::string value) override;

    Ref<IResource<Sprite>> GetSpriteResource(std::string key, std::string sheetName, std::string sheetDirPath,
                                             bool byVariant, AssetType assetType) override;

private:
    void DoManagedDispose() override;

    /// The first group of the current language that has the key, or null.
    LocalizedStrings* FindGroup(std::string_view key) const;

    std::vector<Ref<LocalizedStrings>> _localizedStringsList;
    std::optional<Locale> _currentLocale;
    Ref<IResourceController> _resourceController;
    Ref<TaskHolder> _taskHolder;
};

}  // namespace calverin
