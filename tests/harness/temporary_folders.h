// The places that TMPDIR may name, for the tests of whatever makes its folders among the temporary files.
#pragma once

#include <functional>

#include "base/files.h"

namespace platform {

/// Holds that `make`, which makes a folder of its own and gives the folder that it made it in, makes it where TMPDIR
/// says: as a full path or from the working folder, and in /tmp where it is not set or empty. A folder that TMPDIR
/// names and that cannot take it is told as a `LocalFaultException` with its place and the variable that names it, also
/// to an ordinary user whom file modes stop. What `make` made must be gone once it returns.
void ExpectMadeWhereTMPDIRSays(const std::function<Path()>& make);

}  // namespace platform
