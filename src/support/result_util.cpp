/*
 * Builds errors whose description is prefixed with their origin. The overload for an
 * ILocalizedString turns it into text and hands everything else to the one for a plain string.
 */
#include "support/result_util.h"

#include "core/localized_string.h"
#include "support/log/log_util.h"

namespace calverin {

Ref<Error> CreateError(std::string_view domain, int code, std::string localizedMessage, std::string_view description,
                       std::string_view typeName, Ref<Error> parentError, std::string_view member) {
    return Make<Error>(domain, code, LogUtil::CreateMessage(description, typeName, member), std::move(localizedMessage),
                       std::move(parentError));
}

Ref<Error> CreateError(std::string_view domain, int code, const ILocalizedString& localizedMessage,
                       std::string_view description, std::string_view typeName, Ref<Error> parentError,
                       std::string_view member) {
    // The member must be passed on: left out, its default would be evaluated here and name this
    // function instead of the caller.
    return CreateError(domain, code, localizedMessage.ToString(), description, typeName, std::move(parentError),
                       member);
}

}  // namespace calverin
