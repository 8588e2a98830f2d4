/*
 * Gives a desktop service its journal, its state file and its deferred answers. Answers pass
 * through the engine's completion queue and look at the mode when they run, so a stalled service
 * parks them until setMode posts them again. ReadJson sorts failures into outcomes, from which
 * LoadState decides whether the state file may be overwritten; SaveState keeps to that decision
 * and records why a save failed.
 */
#include "platform/services/local/local_service.h"

#include "base/console.h"
#include "base/format.h"
#include "platform/device/device.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"

namespace platform {

namespace {

/// Shared by the journals of one engine.
CausesTold& JournalCausesTold(Engine& engine) {
    CausesTold* told = engine.Find<CausesTold>();
    return told ? *told : engine.Install<CausesTold>();
}

}  // namespace

// Members are initialised in the order of their declaration, so `_name` and `_folder` must stay
// declared before `_journal`, whose path is built from both.
LocalService::LocalService(Engine& engine, std::string name)
    : _engine(engine),
      _name(std::move(name)),
      _folder(engine.Get<Device>().persistentDataPath() / "Services"),
      _journal(_folder / (_name + ".jsonl"), &JournalCausesTold(engine)) {
    // What the service writes or removes stays in the data folder.
    try {
        UnlinkFolders(_folder.parent_path(), _folder);
    } catch (const IoException& failure) {
        Console::Warning(Concat("A link in the place of ", _folder.string(), " stays: ", failure.message()));
    }
}

void LocalService::setMode(ServiceMode mode) {
    _mode = mode;
    // The list is emptied first and each answer is posted rather than run here. If the new mode is
    // Stall again, the answers simply return to the list.
    for (auto& answer : std::exchange(_heldAnswers, {})) {
        AnswerLater(std::move(answer));
    }
}

void LocalService::AnswerLater(std::function<void()> answer) {
    // The mode counts when the answer runs, not when it was asked for: a request made before a
    // stall can still be held by it. The lambda keeps `this`, so the service must still exist by
    // then.
    _engine.completions().Post([this, answer = std::move(answer)] {
        if (_mode == ServiceMode::Stall) {
            _heldAnswers.push_back(answer);
        } else {
            answer();
        }
    });
}

void LocalService::Record(std::string_view event, const Json::Members& details) {
    Json::Members record = {{"time", _engine.time().unixMilliseconds()}, {"event", event}};
    record.insert(record.end(), details.begin(), details.end());
    _journal.Append(Json::Record(std::move(record)));
}

LocalService::Reading LocalService::ReadJson(const Path& file, const std::function<void(const Json&)>& read) {
    try {
        // With no file there is no text: `read` is not called, and the outcome is still Done.
        if (const std::optional<std::string> text = ReadPlainFile(file, kMaxFileBytes)) {
            read(Json::Parse(*text));
        }
        return Reading::Done;
    } catch (const DamagedFileException& failure) {
        // Damage is told apart from other I/O failures because a damaged state may be replaced,
        // while an unreadable one may not.
        Console::Warning(Concat("Can't read ", file.string(), ": ", failure.message()));
        return Reading::Failed;
    } catch (const IoException&) {
        Console::Warning(Concat("The file ", file.string(), " is left as it is: ",
                                LocalFault::DescriptionOf(std::current_exception(), LocalFault::Use::Read)));
        return Reading::Unreadable;
    } catch (const Exception& failure) {
        // What `read` itself throws over unsuitable JSON ends here too, so callers get an outcome
        // and not an exception.
        Console::Warning(Concat("Can't read ", file.string(), ": ", failure.message()));
        return Reading::Failed;
    }
}

bool LocalService::ReadJsonFile(const Path& file, const std::function<void(const Json&)>& read) {
    return ReadJson(file, read) == Reading::Done;
}

void LocalService::LoadState(const std::function<void(const Json&)>& read, Damage damage) {
    const Reading reading = ReadJson(stateFile(), read);
    // An unreadable state is left alone whatever `damage` says; a failed one only with
    // IsLeftAlone. With StartsAnew, a damaged file is overwritten by the next save.
    _isStateLeftAlone = reading == Reading::Unreadable || (reading == Reading::Failed && damage == Damage::IsLeftAlone);
    _stateFault = {};
    if (_isStateLeftAlone) {
        const LocalFault place = LocalFault::OfFilePlace(stateFile());
        _stateFault = place ? place : LocalFault::OfReading(stateFile());
    }
}

bool LocalService::SaveState(const Json& state, Durability durability) const {
    // Returns before `_stateFault` is touched, so the reason found by LoadState stays available.
    if (_isStateLeftAlone) {
        return false;
    }
    try {
        WriteFile(stateFile(), state.ToString(), durability);
        _stateFault = {};
        return true;
    } catch (const FileException& failure) {
        const LocalFault fault = LocalFault::Of(failure.error(), failure.path(), LocalFault::Use::Write);
        // When the error and path alone give no fault, the folder that was to be written to is
        // examined instead.
        _stateFault = fault ? fault
                            : LocalFault::OfWriting(std::error_code(failure.error(), std::generic_category()),
                                                    stateFile().parent_path());
        Console::Warning(Concat("A service's state is not saved: ", _stateFault.description()));
        return false;
    }
}

}  // namespace platform
