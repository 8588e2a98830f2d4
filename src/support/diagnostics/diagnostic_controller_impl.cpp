/*
 * Gathers events and error texts, and sends reports one at a time once the report service is
 * ready. Setup comes first and leaves the queue paused; when the task from CreateInit succeeds,
 * the waiting events are handed over, updates begin and the queue resumes. Reports enter that
 * queue from Update, which turns a pending error into one, or from UserReport. Each is a task that
 * collects its metadata and sends through the shared api object.
 */
#include "support/diagnostics/diagnostic_controller_impl.h"

#include "core/feature/task_base.h"
#include "localization/lang.h"
#include "platform/services/services.h"

namespace calverin {

using DiagnosticTask = DomainTask<DiagnosticErrorCode, LogSection::Diagnostic>;

class DiagnosticController::DiagnosticInitTask final : public DiagnosticTask {
public:
    explicit DiagnosticInitTask(EngineUserReportApi& api) : _api(api) {}

private:
    void DoExecute() override {
        constexpr std::size_t kMaxEventCount = 150;
        try {
            // A repeated initialisation skips Init and simply succeeds.
            if (!_api.isInitialized()) {
                _api.Init(kMaxEventCount, true);
            }
        } catch (const std::exception&) {
            return FailWithException(DiagnosticErrorCode::API_INITIALIZATION_FAILED,
                                     "Exception during api initialization",
                                     Lang::diagnosticErrorApiInitializationFailedMsg);
        }
        Succeed();
    }

    EngineUserReportApi& _api;
};

// Sends one report, and first waits for the bug-report window to close if a screenshot would show
// it. The wait is a check in every update, so the task stays unfinished and the queue holds back
// the reports behind it.
class DiagnosticController::DiagnosticSendReportTask final : public DiagnosticTask, public IUpdatable {
public:
    DiagnosticSendReportTask(DiagnosticController& owner, DiagnosticReportType type, std::string summary,
                             bool sendScreenshot)
        : _owner(owner),
          _with(*owner._with),
          _type(type),
          _summary(std::move(summary)),
          _sendScreenshot(sendScreenshot) {}

private:
    static constexpr int SCREENSHOT_MAX_WIDTH = 1280;
    static constexpr int SCREENSHOT_MAX_HEIGHT = 720;

    void DoExecute() override {
        if (!_with.api->isInitialized()) {
            FailWith(DiagnosticErrorCode::API_NOT_INITIALIZED, "API is not initialized",
                     Lang::diagnosticErrorApiNotInitializedMsg);
        } else if (_with.api->isSendingReport()) {
            FailWith(DiagnosticErrorCode::REPORT_SENDING, "Trying to send report while sending in progress.",
                     Lang::diagnosticErrorReportSendingMsg);
        } else if (IsWindowInThePicture()) {
            RegisterForUpdate(_with.updateManager);
        } else {
            Send();
        }
    }

    void Update() override {
        if (!IsWindowInThePicture()) {
            // Updates stop before sending, so that a later update cannot send the same report
            // twice.
            CancelUpdate();
            Send();
        }
    }

    bool IsWindowInThePicture() const {
        // A report without a screenshot does not wait, even while the window is open.
        return _sendScreenshot && _with.window && _with.window->IsBugReportingWindowOpened();
    }

    void Send() {
        if (_sendScreenshot) {
            _with.api->TakeScreenshot(SCREENSHOT_MAX_WIDTH, SCREENSHOT_MAX_HEIGHT);
        }
        // The metadata is read now rather than when the report was queued, so after a long wait it
        // describes the moment of sending.
        _with.api->SendReport(_type, _summary, _owner.CollectMetadata(EnumValues<DiagnosticCustomMetadata>()),
                              Bind<&DiagnosticSendReportTask::OnSent>(this));
    }

    void OnSent(const Result& result) {
        if (result.error()) {
            Trace("Failed to send report with type <", _type, ">: ", _summary);
        }
        // A false result means that the check has already failed the task, so Succeed must not
        // follow it.
        if (CheckResultOrFail(result, DiagnosticErrorCode::SEND_BUG_REPORT_FAILED, "Failed to send report.",
                              Lang::diagnosticErrorSendBugReportFailedMsg)) {
            Succeed();
        }
    }

    DiagnosticController& _owner;
    // Refers to the content of the owner's optional, so the task can be made only after Setup, and
    // the owner has to outlive it.
    const Collaborators& _with;
    DiagnosticReportType _type;
    std::string _summary;
    bool _sendScreenshot;
};

void DiagnosticController::Setup(Collaborators collaborators) {
    SetupComplete();
    _with.emplace(std::move(collaborators));
    // Reports may be queued before the service is ready; they stay here until OnInitialized
    // resumes the queue.
    _sendQueue->Pause();
    _sendQueue->AddChildCompleteHandler(Bind<&DiagnosticController::OnReportSent>(this));
    // Comes after _with is filled, because UpdateUserMetadata reads the values through it.
    SUpdateMetadata::SetDiagnosticController(Self(this));
}

Ref<ITask> DiagnosticController::CreateInit() {
    CheckIsSetupCompleted();
    const auto task = Make<DiagnosticInitTask>(*_with->api);
    task->AddOnCompleteCallback(Bind<&DiagnosticController::OnInitialized>(this));
    return task;
}

void DiagnosticController::ErrorOccur(std::string_view text) {
    RequireNotEmpty(text, "message");
    // Only the first text is kept until Update takes it: three errors within one frame give one
    // report, with the text of the first. Nothing here needs Setup, so early errors are kept too.
    if (_pendingError.empty()) {
        _pendingError = text;
    }
}

void DiagnosticController::UserReport(std::string_view message, bool sendScreenshot, DiagnosticSendSpace space,
                                      std::string_view description, std::string_view email) {
    CheckIsSetupCompleted();
    // Without an address the line reads "Email: <Empty>".
    const std::string summary = Format("User sent report:\n{0}\nEmail: <{1}>\nFrom: {2}\nInfo:\n{3}", description,
                                       email.empty() ? "Empty" : email, space, RequireNotEmpty(message, "message"));
    QueueUserReport(summary, sendScreenshot);
}

// The player asked for this report, so a report that is not filed is told rather than only logged. One that a fault
// of this device kept, such as a full disk, is sent again once the player has confirmed, as the player's progress is.
void DiagnosticController::QueueUserReport(std::string summary, bool sendScreenshot) {
    // The task gets its own copy of the summary, because the callback below moves the original
    // away to keep it for a second attempt.
    const Ref<DiagnosticSendReportTask> report =
        Make<DiagnosticSendReportTask>(*this, DiagnosticReportType::UserReport, summary, sendScreenshot);
    report->AddOnCompleteCallback(
        Bind(this, [this, summary = std::move(summary), sendScreenshot](const TaskResult& result) {
            OnUserReportSent(result, summary, sendScreenshot);
        }));
    _sendQueue->Add(report);
}

void DiagnosticController::OnUserReportSent(const TaskResult& result, const std::string& summary, bool sendScreenshot) {
    // An interrupted report, such as one stopped by disposal, is neither told to the player nor
    // sent again.
    if (!result.error() || result.isInterrupted() || !_with) {
        return;
    }
    if (const Ref<Error> fault = ErrorExtension::FindDeviceError(result.error()); fault && _with->faults) {
        // The alert of a fault says what it is and where; the player is also told that the report is not filed.
        const Ref<Error> told =
            Make<Error>(fault->domain(), fault->code(), fault->description(),
                        Concat(Lang::diagnosticErrorSendBugReportFailedMsg.ToString(), " ", fault->localizedMessage()),
                        result.error());
        // The answer arrives as a result of its own, named like the error above. Without an error
        // in it a new report is queued with the same summary, and if that fails as well the player
        // is asked again.
        _with->faults->HandleError(told,
                                   Bind(this,
                                        [this, summary, sendScreenshot](const Result& told) {
                                            if (!told.error()) {
                                                QueueUserReport(summary, sendScreenshot);
                                            }
                                        }),
                                   true);
    } else if (_with->errors) {
        _with->errors->HandleError(result.error());
    }
}

void DiagnosticController::ShowUserReportWindow(std::string message, bool sendScreenshot, DiagnosticSendSpace space) {
    CheckIsSetupCompleted();
    ExecuteTask(Require(_with->window, "window")
                    ->CreateShowBugReporting(RequireNotEmpty(std::move(message), "message"), sendScreenshot, space));
}

void DiagnosticController::UpdateUserMetadata(std::span<const DiagnosticCustomMetadata> keys) {
    // Only the given keys are written, and a key without a value is passed over, whereas a report
    // collects every key.
    for (const auto& [key, value] : CollectMetadata(keys)) {
        Services().userReports().SetCrashMetadata(key, value);
    }
}

void DiagnosticController::LogEvent(ReportEventLevel level, std::string_view text) {
    std::string event(RequireNotEmpty(text, "message"));
    // Events may come before Setup, so _with is tested before the api is reached through it.
    if (_with && _with->api->isInitialized()) {
        _with->api->LogEvent(level, std::move(event));
    } else {
        _waitingEvents.emplace_back(level, std::move(event));
    }
}

UserReport::NamedValues DiagnosticController::CollectMetadata(std::span<const DiagnosticCustomMetadata> keys) const {
    platform::UserReport::NamedValues values;
    for (const DiagnosticCustomMetadata key : keys) {
        // The try block stands inside the loop, so a key whose value cannot be read costs only its
        // own entry.
        try {
            if (std::optional<std::string> value = _with->metadataValue(key)) {
                values.emplace_back(EnumName(key), std::move(*value));
            }
        } catch (const std::exception& exception) {
            // The base class is named because this class declares a LogError with one parameter,
            // which hides the one with two.
            Controller::LogError(Concat("Exception during update meta <", key, ">: ", exception),
                                 "UpdateMetadataByKey");
        }
    }
    return values;
}

void DiagnosticController::OnInitialized(const TaskResult& result) {
    // The flag is set only when there is no error, so a failed attempt can be repeated, and a
    // second success does not register for updates again.
    if (result.error() || std::exchange(_isUpdating, true)) {
        return;
    }
    for (auto& [level, text] : std::exchange(_waitingEvents, {})) {
        _with->api->LogEvent(level, std::move(text));
    }
    _with->updateManager.RegisterForUpdate(Self(this));
    // Resumed last, so the events that waited reach the api before the first report is sent.
    _sendQueue->Resume();
}

void DiagnosticController::OnReportSent(const TaskResult& result) {
    if (result.error()) {
        LogWarn(Concat("Send report failed: ", result.error()));
    } else {
        Trace("Diagnostic report did send.");
    }
}

void DiagnosticController::Update() {
    // While one is on its way the next waits here, so that an error in every frame does not pile up reports.
    if (!_pendingError.empty() && !_sendQueue->isBusy()) {
        _with->logGameplayHistory();
        // No screenshot is asked for, so this report never waits for the window.
        _sendQueue->Add(Make<DiagnosticSendReportTask>(*this, DiagnosticReportType::ErrorOccur, _pendingError, false));
        // Emptied once the task has its copy, which lets ErrorOccur take the next text. If errors
        // go on while this report is under way, the first of them is kept and makes the next
        // report.
        _pendingError.clear();
    }
    _with->api->UpdateMetrics();
}

void DiagnosticController::DoManagedDispose() {
    _sendQueue->Abort();
    _waitingEvents.clear();
    // The flag is true only after a successful initialisation, so a controller disposed before
    // Setup does not touch the empty _with.
    if (std::exchange(_isUpdating, false)) {
        _with->updateManager.CancelUpdate(Self(this));
    }
}

}  // namespace calverin
