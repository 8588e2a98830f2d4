// Runs play-test scripts on a session, for the driver and for the benchmarks that begin where a script leaves the game.
#pragma once

#include <string>

#include "playtest/driver/session.h"

namespace calverin::playtest {

/// Runs the text in an interpreter that has every command of docs/testing.md, after the files of tests/playtest/lib.
void RunScript(Session& session, const std::string& text, const std::string& name);

}  // namespace calverin::playtest
