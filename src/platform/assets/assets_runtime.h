// Gives an engine its asset library, its bundle cache and the digests that its pack publishes of the bundles.
#pragma once

namespace platform {

class Engine;

/// Needs the device. The library starts out holding the pack's built-in bundle, where there is one.
void InstallAssets(Engine& engine);

}  // namespace platform
