// The downloads that a player waits through together, such as those of the game's start, judged as one answer: once,
// at the rate that all of them get, the rest of them would take more than ten minutes (`ArrivalPace`), the requests
// of the group that are running fail as too slow, though each alone would end in time.
//
//   const auto start = Make<DownloadGroup>();
//   engine.Get<WebClient>().setGroup(start);     // the requests sent from now on belong to it
//   start->Expect(url, bytes);                   // a download that is still to come
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "platform/net/transfer.h"

namespace platform {

class DownloadGroup final : public virtual Object {
public:
    /// Counts the download of `url`, of `bytes`, among what is still to come, until a request of the group for that
    /// address succeeds. Told again, the size replaces the one before.
    void Expect(const std::string& url, std::uint64_t bytes) { _expected.insert_or_assign(url, bytes); }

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

    std::map<std::string, std::uint64_t> _expected;
    ArrivalPace _pace;
    /// The time that requests of the group have run, with the gaps when the game did not run.
    double _clock = 0;
    std::optional<double> _lastLook;
    /// Of the requests that have ended.
    std::uint64_t _endedBytes = 0;
};

}  // namespace platform
