/*
 * Takes a request to the background thread and back. On the calling thread the task gathers the
 * connection, options and time into a `RequestRun`; the background thread runs the rule on it in a
 * transaction; `OnPerformed` then writes out the log, runs the steps left for after the commit and
 * answers. The run is the only state that both sides share, and they use it one after the other. A
 * failure, whether in preparing or in the rule, ends in `Refuse`.
 */
#include "service/local/service_task_factory.h"

#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/time/time_controller.h"
#include "core/deferred_log.h"
#include "core/feature/task_base.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/host/guard.h"
#include "service/rules/request.h"
#include "service/save/sqlite_controller.h"

namespace calverin {
namespace {

// A copy by value keeps the background thread off the live options and gives a rule one set of
// figures throughout. Units are settled here: 1800 restore seconds become a span of 30 minutes.
ServiceOptions CopyServiceOptions(const IOptions& options) {
    return {
        .startCash = options.startCash(),
        .livesMax = options.livesMax(),
        .lifeTimeRestore = TimeSpan::FromSeconds(options.lifeTimeRestoreSeconds()),
        .maxLevel = options.maxLevel(),
        .coinsPerLevel = options.coinsPerLevel(),
        .coinsLevelDifficultyMultiplier = options.coinsLevelDifficultyMultiplier(),
        .starsLevelDifficultyMultiplier = options.starsLevelDifficultyMultiplier(),
        .nextChapterStars = options.nextChapterStars(),
        .seasonsCount = options.seasonsCount(),
        .lastSeasonChapterNum = options.lastSeasonChapterNum(),
        .unlockBoosterPrizeCount = options.unlockBoosterPrizeCount(),
        .enigmaPlayPeriod = TimeSpan::FromHours(options.enigmaPlayPeriodHours()),
    };
}

/// Everything that the background thread touches.
struct RequestRun {
    // Copied from the controller, so that the run stays with the connection that its `request` was
    // built on.
    SaveConnection connection;
    std::function<ResultData(Request&)> rule;
    Request request;
    DeferredLog log;
    ResultData response;

    void Perform() {
        // `response` is set before the commit, so it counts only if no failure is reported. An
        // exception passes out of here to the completion queue.
        log.Collect([this] { connection->InTransaction([this] { response = rule(request); }); });
    }
};

}  // namespace

/// An interruption only drops the answer: a transaction that has been handed over runs to its end.
class SQLiteServiceTaskFactory::SQLiteServiceTask final : public DomainTask<ServiceErrorCode, LogSection::SQLite> {
public:
    SQLiteServiceTask(const SQLiteServiceTaskFactory& factory, std::string_view name,
                      std::function<ResultData(Request&)> rule)
        : _factory(factory), _name(name), _rule(std::move(rule)) {}

private:
    static constexpr int kTracesOnFailure = 100;

    void DoExecute() override {
        std::shared_ptr<RequestRun> run;
        try {
            run = Prepare();
        } catch (const std::exception&) {
            // Nothing has been handed over yet, so the task fails inside `DoExecute` itself.
            Refuse(std::current_exception());
            return;
        }
        // The background closure holds the run alone and never the task. `self` goes only to the
        // completion, to which the task must still be there.
        Engine::Current().completions().RunInBackground(
            [run] { run->Perform(); },
            [self = Self(this), run](const std::exception_ptr& failure) { self->OnPerformed(*run, failure); });
    }

    std::shared_ptr<RequestRun> Prepare() const {
        const SaveConnection& connection = _factory._controller.connection();
        if (!connection) {
            throw Refusal(ServiceErrorCode::LOAD_DATA_FAILED, "The save database is not connected",
                          Lang::serviceErrorLoadDataFailedMsg);
        }
        // The time is read once, so everything that a rule writes bears the same `now`.
        Request request{*connection,
                        CopyServiceOptions(*_factory._options.options()),
                        _factory._time.timeManager().currentTime(),
                        {}};
        return std::make_shared<RequestRun>(RequestRun{connection, _rule, std::move(request), {}, {}});
    }

    void OnPerformed(RequestRun& run, const std::exception_ptr& failure) {
        // Comes before the phase check, so that the log of an interrupted request is written too.
        run.log.Flush();
        if (!isWorkingPhase()) {
            return;
        }
        if (failure) {
            Refuse(failure);
            return;
        }
        // Reached only after a commit: steps queued by a rule that failed are dropped with it.
        // They run before `Succeed`, so whoever hears the answer finds them done.
        for (const std::function<void()>& step : run.request.afterCommit) {
            Guarded(step);
        }
        Succeed(std::move(run.response));
    }

    void Refuse(const std::exception_ptr& failure) {
        _factory._controller.LogConnectionTraces(kTracesOnFailure, _name + "#OnComplete On Task Fail");
        Fail(Refusal::ToError(failure));
    }

    std::string GetTracePrefix() const override { return _name; }

    const SQLiteServiceTaskFactory& _factory;
    std::string _name;
    std::function<ResultData(Request&)> _rule;
};

Ref<ITask> SQLiteServiceTaskFactory::CreateTransaction(std::string_view name,
                                                       std::function<ResultData(Request&)> rule) const {
    // The task makes a string of `name`, so the view need last only for this call.
    return Make<SQLiteServiceTask>(*this, name, std::move(rule));
}

}  // namespace calverin
