// Folders of a program's own among the system's temporary files.
#pragma once

#include <string_view>

#include "base/files.h"

namespace platform {

/// Makes a new folder of `prefix` and six more letters in the folder for temporary files: the one that TMPDIR names,
/// from the working folder if it is relative, or /tmp where it names none. Throws `LocalFaultException`, naming the
/// place, when it cannot be made there.
Path MakeTemporaryFolder(std::string_view prefix);

}  // namespace platform
