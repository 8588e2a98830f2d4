// Lua sources: programs that declare assets through the functions of content/kit/prelude.lua.
#pragma once

#include "content/sources/source_file.h"

namespace calverin::content {

/// Runs the file in an interpreter of its own. A fault is reported at the innermost line outside the kit.
void RunLuaSource(SourceFile& source, Problems& problems);

/// Reports a syntax error without running anything.
void CheckLuaSyntax(const SourceFile& source, Problems& problems);

}  // namespace calverin::content
