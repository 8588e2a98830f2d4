// Log lines that name the class and the operation that wrote them, for the bases of feature code.
#pragma once

#include "base/object.h"
#include "support/log/log_util.h"

namespace calverin {

class LogSource : public virtual Object {
protected:
    void LogInfo(std::string_view message, std::string_view caller = __builtin_FUNCTION()) const;
    void LogWarn(std::string_view message, std::string_view caller = __builtin_FUNCTION()) const;
    void LogError(std::string_view message, std::string_view caller = __builtin_FUNCTION()) const;

    /// "Class#caller message": the reason that goes with a hold on input, pause or a preloader.
    std::string GetReason(std::string_view message = {}, std::string_view caller = __builtin_FUNCTION()) const;
};

/// The rule of controllers and factories: they are used only after their own `Setup` has stored their collaborators.
class SetupState : public LogSource {
protected:
    /// With `checkSetup`, a second set-up throws.
    void SetupComplete(bool checkSetup = true);
    void CheckIsSetupCompleted() const;

    /// Called by each `SetupComplete`, before the object counts as set up.
    virtual void Initialize() {}

    bool _setupCompleted = false;
};

}  // namespace calverin
