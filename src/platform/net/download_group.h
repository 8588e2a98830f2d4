// The downloads that a player waits through together, such as those of the game's start, judged as one answer: once,
// at the rate that all of them get, the rest of them would take more than ten minutes (`ArrivalPace`), the requests
// of the group that are running fail as too slow, though each alone would end in time.
//
//   const auto start = Make<DownloadGroup>();
//   engine.Get<WebClient>().setGroup(start);     // the requests sent from now on belong to it
//   start->Expect(url, bytes);                   // a download that is still to come
//   start->Foresee(url, bytes);                  // one that a later step will likely ask for
//   start->DropForeseen();                       // that step tells what it asks for: the guesses go
//
// A download foreseen is counted as one expected, so that a slow download of the moment is judged by what the player
// will wait for after it too; one that is then never asked for would make a sound start look slow, so the step that
// knows what it fetches drops what was only foreseen before it tells its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "platform/net/transfer.h"
#include "platform/net/url.h"

namespace platform {

class DownloadGroup final : public virtual Object {
public:
    /// Counts the download of `url`, of `bytes`, among what is still to come, until a request of the group for that
    /// address succeeds. Told again, the size replaces the one before. A file of this machine is read, not
    /// downloaded, and joins no group: it is not counted.
    void Expect(const std::string& url, std::uint64_t bytes) {
        if (!IsFileUrl(url)) {
            _expected.insert_or_assign(url, Expected{bytes, false});
        }
    }
    /// Counts it as `Expect` does, until `DropForeseen`, unless it is expected already.
    void Foresee(const std::string& url, std::uint64_t bytes) {
        if (!IsFileUrl(url)) {
            _expected.try_emplace(url, Expected{bytes, true});
        }
    }
    /// Stops counting the downloads that were only foreseen.
    void DropForeseen() {
        std::erase_if(_expected, [](const auto& entry) { return entry.second.isForeseen; });
    }

private:
    friend class WebClient;

    struct Member {
        std::string url;
        std::uint64_t receivedBytes;
        std::uint64_t remainingBytes;
    };

    /// Looks at the group by `now`, in seconds of real time, and tells whether it comes too slowly to be waited for.
    /// Only the time during which a request of it runs counts. `members` are its requests whose end it has not been
    /// told.
    bool IsTooSlow(double now, const std::vector<Member>& members);
    /// A request of the group has ended, with what it received: the downloads that remain are judged anew after a
    /// failure, which the player is told of and may try again.
    void OnEnded(const std::string& url, std::uint64_t receivedBytes, bool succeeded);
    /// Nothing of it runs until another request comes: that time is not counted.
    void Pause() { _lastLook.reset(); }

    struct Expected {
        std::uint64_t bytes;
        bool isForeseen;
    };

    std::map<std::string, Expected> _expected;
    ArrivalPace _pace;
    /// The time that requests of the group have run, with the gaps when the game did not run.
    double _clock = 0;
    std::optional<double> _lastLook;
    /// Of the requests that have ended.
    std::uint64_t _endedBytes = 0;
};

}  // namespace platform
