// The base of the desktop forms of the services. They never touch the network: each keeps a journal, and the state
// that the real service would keep, in the data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "platform/services/local/journal.h"
#include "platform/storage/local_fault.h"

namespace platform {

class Engine;

/// How a service treats requests. A stalled one holds its answers back until it is given another mode.
NAMED_ENUM(ServiceMode, Answer, Refuse, Stall);

class LocalService {
public:
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    const std::string& name() const { return _name; }
    ServiceMode mode() const { return _mode; }
    void setMode(ServiceMode mode);

    /// Each record has "time" (Unix milliseconds), "event", and that event's details.
    const Journal& journal() const { return _journal; }

protected:
    LocalService(Engine& engine, std::string name);
    ~LocalService() = default;

    Engine& engine() const { return _engine; }
    const Path& folder() const { return _folder; }
    bool isRefusing() const { return _mode == ServiceMode::Refuse; }

    /// Runs `answer` on the next frame, or on the one after the stall has ended.
    void AnswerLater(std::function<void()> answer);
    void Record(std::string_view event, const Json::Members& details = {});

    /// Far more than a service keeps: a larger file is damaged.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    /// Gives `read` the JSON of `file`, if there is such a file. Warns, and returns false, when that throws or the file
    /// is damaged or cannot be read.
    static bool ReadJsonFile(const Path& file, const std::function<void(const Json&)>& read);
    /// What a damaged state, or something that is no plain file in its place, is to the service.
    enum class Damage {
        /// Nothing that it cannot do without: it starts anew.
        StartsAnew,
        /// A record that nothing else keeps, such as of purchases paid for: it is left as it is.
        IsLeftAlone,
    };
    /// The same for the service's state. A state that cannot be read, other than for damage, is left as it is: the
    /// service goes on without it and saves nothing over it.
    void LoadState(const std::function<void(const Json&)>& read, Damage damage = Damage::StartsAnew);
    /// Warns, and returns false, when it cannot be written. Returns false when the state is left as it is.
    bool SaveState(const Json& state, Durability durability = Durability::Process) const;
    /// Whether the state could not be read, other than for damage, and is left as it is.
    bool isStateLeftAlone() const { return _isStateLeftAlone; }
    /// What keeps the state from being read, while it is left as it is, or else what kept the last save from being
    /// written; none when neither did.
    const LocalFault& stateFault() const { return _stateFault; }

private:
    enum class Reading { Done, Failed, Unreadable };
    static Reading ReadJson(const Path& file, const std::function<void(const Json&)>& read);

    Path stateFile() const { return _folder / (_name + ".json"); }

    Engine& _engine;
    std::string _name;
    Path _folder;
    Journal _journal;
    ServiceMode _mode = ServiceMode::Answer;
    bool _isStateLeftAlone = false;
    mutable LocalFault _stateFault;
    std::vector<std::function<void()>> _heldAnswers;
};

}  // namespace platform
