// The values that the operator sets from afar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback_list.h"
#include "core/disposable.h"
#include "core/result.h"

namespace platform {
// Declarations are enough here, since the class below uses both only by reference.
class IRemoteSettings;
struct RemoteSettingsFetch;
}  // namespace platform

namespace calverin {

namespace RemoteSettingKey {
inline constexpr std::string_view kSplitProgressBar = "SplitProgressBar";
inline constexpr std::string_view kIntroOnPreloader = "IntroOnPreloader";
inline constexpr std::string_view kRateAppLevel = "RateAppLevel";
// Section names parted by commas, such as A,B. They are enabled on top of the defaults.
inline constexpr std::string_view kAdditionalLogSections = "AdditionalLogSections";
// The same form. These are disabled after the others are enabled, so this list wins over the one
// above.
inline constexpr std::string_view kDisableLogSections = "DisableLogSections";
}  // namespace RemoteSettingKey

/// An empty key or handler is refused.
class IRemoteSettingsManager : public virtual IDisposable {
public:
    virtual void ForceUpdate() = 0;

    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    // Builds the whole list of keys to count it, so keep the number rather than ask in a loop.
    int GetCount() const { return static_cast<int>(GetKeys().size()); }
    virtual bool WasLastUpdatedFromServer() const = 0;

    /// At the end of each fetch; the data tells whether the values changed.
    virtual void AddOnComplete(DidCompleteWith<bool> handler) = 0;
    virtual void RemoveOnComplete(const DidCompleteWith<bool>& handler) = 0;
    // The handler gets no data; it reads the new values through the getters.
    virtual void AddOnUpdate(Action handler) = 0;
    virtual void RemoveOnUpdate(const Action& handler) = 0;
};

/// Resets the enabled log sections, then enables and last disables those that the remote settings name.
void ApplyRemoteLogSections(const IRemoteSettingsManager& settings);

/// Making it starts the first fetch.
class EngineRemoteSettingsManager final : public Disposable, public IRemoteSettingsManager {
public:
    // Takes the service out of Services(), so that must be in place first.
    EngineRemoteSettingsManager();

    void ForceUpdate() override;

    float GetFloat(std::string_view key, float defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;

    bool HasKey(std::string_view key) const override;
    std::vector<std::string> GetKeys() const override;
    bool WasLastUpdatedFromServer() const override;

    // Require comes first, so a refused handler never gets into the list.
    void AddOnComplete(DidCompleteWith<bool> handler) override { _onComplete.Add(Require(handler, "handler")); }
    void RemoveOnComplete(const DidCompleteWith<bool>& handler) override {
        _onComplete.Remove(Require(handler, "handler"));
    }
    void AddOnUpdate(Action handler) override { _onUpdate.Add(Require(handler, "handler")); }
    void RemoveOnUpdate(const Action& handler) override { _onUpdate.Remove(Require(handler, "handler")); }

private:
    // Hooks this object to the service's three events; the constructor does not.
    void OnCreated() override;
    void OnBeforeFetch();
    void OnUpdated();
    // Ends in one call of the handlers, with the changed flag or with an error.
    void OnCompleted(const RemoteSettingsFetch& fetch);
    void Trace(std::string_view message) const;
    void DoManagedDispose() override;

    // Not owned; it must outlive this object.
    IRemoteSettings& _service;
    // Called by OnCompleted for failures as well as successes, so a handler has to look at the
    // error first.
    InvocationList<const ResultOf<bool>&> _onComplete;
    // Called by OnUpdated alone, however the fetch ends.
    InvocationList<> _onUpdate;
};

}  // namespace calverin
