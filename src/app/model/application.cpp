/*
 * Builds the application's text from its run type and session number; managers and services appear
 * as fixed empty braces.
 */
#include "app/model/application.h"

#include "base/format.h"

namespace calverin {

std::string Application::ToString() const {
    return Concat("Application{managers=Managers{}, services=Services{}, runType=", _runType,
                  ", sessionNum=", _sessionNum, "}");
}

}  // namespace calverin
