// The behaviours that one per-frame hook goes to, in the order of their enabling.
#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {

/// Joining and leaving take constant time and are legal during a pass; who joins then waits for the next.
class UpdateList {
public:
    explicit UpdateList(Behaviour::Pass pass) : _pass(pass) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    /// Removes a behaviour for good.
    void Dismiss(Behaviour& behaviour);
    void Run();
    void Clear() { _members.clear(); }

private:
    void CloseGaps();

    Behaviour::Pass _pass;
    std::vector<Ref<Behaviour>> _members;
    bool _hasGaps = false;
};

}  // namespace platform
