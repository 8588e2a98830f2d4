#include "service/end_points/f2p_factories.h"

#include "core/log.h"
#include "service/end_points/answered_task.h"
#include "service/responses.h"
#include "service/service_error_code.h"

namespace calverin {

Ref<ITask> F2PServiceFactory::NotImplemented(std::string_view methodName) {
    return Make<AnsweredTask>(Result(Make<Error>(ServiceErrorCode::kDomain, ServiceErrorCode::UNKNOWN,
                                                 Concat(methodName, " is not implemented"), "Not implemented")));
}

Ref<ITask> F2PAuthServiceTaskFactory::CreateAuth() {
    ULog::Info("Auth");
    return Make<AnsweredTask>(Result::Success(AuthResponseData()));
}

Ref<ITask> F2PGameServiceTaskFactory::CreateSetMouseName(const std::string& mouseName) {
    ULog::Info("SetMouseName: " + mouseName);
    return Make<AnsweredTask>(Result::Success());
}

Ref<ITask> F2PShopServiceTaskFactory::CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                                                const std::string& targetUid) {
    ULog::Info(Concat("PurchaseProduct #", productUid, ", price=", price, ", targetUid=", targetUid));
    return Make<AnsweredTask>(Result::Success(PurchaseProductResponseData()));
}

}  // namespace calverin
