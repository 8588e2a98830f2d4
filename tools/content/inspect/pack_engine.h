// A headless engine that knows the game's behaviours and holds every bundle of a pack.
#pragma once

#include <memory>

#include "base/exceptions.h"
#include "base/files.h"
#include "platform/host/engine.h"

namespace calverin::content {

std::unique_ptr<Engine> OpenPack(const Path& pack);

}  // namespace calverin::content
