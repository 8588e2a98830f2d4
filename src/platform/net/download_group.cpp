#include "platform/net/download_group.h"

#include <set>

namespace platform {

bool DownloadGroup::IsTooSlow(double now, const std::vector<Member>& members) {
    // A gap longer than the pace allows is passed on whole, so that the judging begins anew after it.
    if (_lastLook) {
        _clock += now - *_lastLook;
    }
    _lastLook = now;
    std::uint64_t received = _endedBytes;
    std::uint64_t remaining = 0;
    std::set<std::string_view> memberUrls;
    for (const Member& member : members) {
        received += member.receivedBytes;
        remaining += member.remainingBytes;
        memberUrls.insert(member.url);
    }
    for (const auto& [url, expected] : _expected) {
        if (!memberUrls.contains(url)) {
            remaining += expected.bytes;
        }
    }
    if (!_pace.IsTooSlow(_clock, received, remaining)) {
        return false;
    }
    _pace = ArrivalPace();
    return true;
}

void DownloadGroup::OnEnded(const std::string& url, std::uint64_t receivedBytes, bool succeeded) {
    _endedBytes += receivedBytes;
    if (succeeded) {
        _expected.erase(url);
    } else {
        _pace = ArrivalPace();
    }
}

}  // namespace platform
