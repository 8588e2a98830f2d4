// Reads the JSON of a template or scene into objects.
#pragma once

#include <string_view>

#include "platform/scene/template.h"

namespace platform {

class SubtreeBuilder;

/// Throws only when `json` is no record at all; every other problem goes to the inspector.
void ReadObjects(const Json& json, const TemplateInspector& inspector, SubtreeBuilder& builder);

/// Writes each problem as an error line that begins with `source`.
TemplateInspector LogProblemsOf(std::string_view source);

}  // namespace platform
