// Adds the canvas to an engine, and its behaviours, under their class names, to the templates.
#pragma once

namespace platform {

class Engine;

void InstallCanvas(Engine& engine);

}  // namespace platform
