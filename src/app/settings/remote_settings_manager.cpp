/*
 * Passes reads through to the platform's remote settings service and turns its events into
 * callbacks for the game. The completed event becomes a success or an error for the completion
 * handlers; the updated event goes on without data. Apart from that, a free function sets the
 * enabled log sections from two remote lists, and it can run again whenever new values arrive.
 */
#include "app/settings/remote_settings_manager.h"

#include "app/settings/settings_error_code.h"
#include "base/text.h"
#include "localization/lang.h"
#include "platform/services/remote_settings.h"
#include "platform/services/services.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

constexpr int kFetchResponseOk = 200;

std::vector<std::string> ReadSectionNames(const IRemoteSettingsManager& settings, std::string_view key,
                                          std::string_view traceLabel) {
    // A missing key and an empty value both come out as an empty text, and so as no names.
    const std::string text = settings.GetString(key, {});
    if (text.empty()) {
        return {};
    }
    const auto names = Split(text, ',');
    LogUtil::Trace(LogSection::Settings, traceLabel, Join(names, ", "));
    // The names are copied into strings of their own, since the text they were cut from ends with
    // this function.
    return {names.begin(), names.end()};
}

}  // namespace

void ApplyRemoteLogSections(const IRemoteSettingsManager& settings) {
    LogUtil::Trace(LogSection::Settings, "Update log setting by remote setting");
    // Starting from the defaults drops what an earlier call enabled; without it, a name taken off
    // the remote list would stay on.
    LogUtil::SetDefaultEnabledSections();
    LogUtil::EnableSections(
        ReadSectionNames(settings, RemoteSettingKey::kAdditionalLogSections, "Enable log sections: "));
    // Runs last, so a section named in both lists ends up disabled.
    LogUtil::DisableSections(
        ReadSectionNames(settings, RemoteSettingKey::kDisableLogSections, "Disable log sections: "));
}

EngineRemoteSettingsManager::EngineRemoteSettingsManager() : _service(Services().remoteSettings()) {}

void EngineRemoteSettingsManager::OnCreated() {
    // Until these are added, the service's events reach nobody through this object.
    _service.beforeFetchFromServer.Add(Bind<&EngineRemoteSettingsManager::OnBeforeFetch>(this));
    _service.updated.Add(Bind<&EngineRemoteSettingsManager::OnUpdated>(this));
    _service.completed.Add(Bind<&EngineRemoteSettingsManager::OnCompleted>(this));
}

void EngineRemoteSettingsManager::ForceUpdate() {
    _service.ForceUpdate();
}

float EngineRemoteSettingsManager::GetFloat(std::string_view key, float defaultValue) const {
    // The key is checked before the service sees it, so an empty key is refused and not answered
    // with the default.
    return _service.GetFloat(RequireNotEmpty(key, "key"), defaultValue);
}

int EngineRemoteSettingsManager::GetInt(std::string_view key, int defaultValue) const {
    return _service.GetInt(RequireNotEmpty(key, "key"), defaultValue);
}

std::int64_t EngineRemoteSettingsManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return _service.GetLong(RequireNotEmpty(key, "key"), defaultValue);
}

std::string EngineRemoteSettingsManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return _service.GetString(RequireNotEmpty(key, "key"), defaultValue);
}

bool EngineRemoteSettingsManager::GetBool(std::string_view key, bool defaultValue) const {
    return _service.GetBool(RequireNotEmpty(key, "key"), defaultValue);
}

bool EngineRemoteSettingsManager::HasKey(std::string_view key) const {
    return _service.HasKey(RequireNotEmpty(key, "key"));
}

std::vector<std::string> EngineRemoteSettingsManager::GetKeys() const {
    return _service.GetKeys();
}

bool EngineRemoteSettingsManager::WasLastUpdatedFromServer() const {
    return _service.WasLastUpdatedFromServer();
}

void EngineRemoteSettingsManager::OnBeforeFetch() {
    Trace("Fetch Remote Settings");
}

void EngineRemoteSettingsManager::OnUpdated() {
    Trace("Remote Settings updated.");
    _onUpdate.Invoke();
}

void EngineRemoteSettingsManager::OnCompleted(const RemoteSettingsFetch& fetch) {
    // The code counts only when the server was the source: code 0 without the server is a success,
    // code 500 from the server an error.
    if (!fetch.wasUpdatedFromServer || fetch.responseCode == kFetchResponseOk) {
        Trace(Concat("Remote Settings fetch succeed. Changed: ", fetch.settingsChanged));
        _onComplete.Invoke(ResultOf<bool>::Success(fetch.settingsChanged));
        return;
    }
    const std::string description = Concat("Remote Settings fetch failed. Response code: ", fetch.responseCode);
    Trace(description);
    // The error is built only when someone listens; the trace above is written either way.
    if (!_onComplete.empty()) {
        _onComplete.Invoke(
            ResultOf<bool>(Make<Error>(SettingsErrorCode::kDomain, SettingsErrorCode::FETCH_REMOTE_SETTING_FAILED,
                                       description, Lang::settingsErrorFetchRemoteSettingFailedMsg)));
    }
}

void EngineRemoteSettingsManager::Trace(std::string_view message) const {
    LogUtil::Trace(LogSection::Settings, typeName(), " - ", message);
}

void EngineRemoteSettingsManager::DoManagedDispose() {
    // Releases the handlers, so events after this have nobody to call.
    _onComplete.Clear();
    _onUpdate.Clear();
}

}  // namespace calverin
