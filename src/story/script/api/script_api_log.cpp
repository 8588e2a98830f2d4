/*
 * Formats the script API's log lines and, in `Attempt`, turns a thrown `std::exception` into one
 * of them instead of letting it reach the script.
 */
#include "story/script/api/script_api_log.h"

#include "base/format.h"
#include "core/log.h"

namespace calverin::ScriptApiLog {

void Error(std::string_view text, std::string_view method) {
    ULog::Error(Concat("Error in ES API method ", method, "(): ", text));
}

void Warn(std::string_view text, std::string_view method) {
    // Goes out at info level, so only the word "Warning" in the text sets it apart from `Info`.
    ULog::Info(Concat("Warning in ES API method ", method, "(): ", text));
}

void Info(std::string_view text, std::string_view method) {
    ULog::Info(Concat("Info in ES API method ", method, "(): ", text));
}

void Attempt(const Action& operation, IsExpected isExpected, std::string_view method) {
    try {
        operation();
    } catch (const ScriptMistake& mistake) {
        // This handler must come first, or the general one would take the mistake and could add
        // the heading.
        Error(mistake.message(), method);
    } catch (const std::exception& exception) {
        const char* const heading =
            isExpected(exception) ? ""
                                  : "Something has gone wrong! An unexpected exception has occurred during ES API !\n";
        Error(Concat(heading, exception), method);
    }
}

}  // namespace calverin::ScriptApiLog
