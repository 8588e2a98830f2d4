// The list of the runtimes that every engine has.
#pragma once

namespace platform {

class Engine;

void InstallRuntimes(Engine& engine);

}  // namespace platform
