/*
 * Makes tasks whose answers are fixed when they are made: a default-built success with a line for
 * the log, or an error. Running such a task stores nothing and only hands over the answer.
 */
#include "service/end_points/f2p_factories.h"

#include "service/end_points/answered_task.h"
#include "service/responses.h"
#include "service/service_error_code.h"

namespace calverin {

// The method's name goes into the first text, as in "CreateNextChapter is not implemented", while
// the second text is the same for each method.
Ref<ITask> F2PServiceFactory::NotImplemented(std::string_view methodName) {
    return Make<AnsweredTask>(Result(Make<Error>(ServiceErrorCode::kDomain, ServiceErrorCode::UNKNOWN,
                                                 Concat(methodName, " is not implemented"), "Not implemented")));
}

Ref<ITask> F2PAuthServiceTaskFactory::CreateAuth() {
    return Make<AnsweredTask>(Result::Success(AuthResponseData()), "Auth");
}

Ref<ITask> F2PGameServiceTaskFactory::CreateSetMouseName(const std::string& mouseName) {
    return Make<AnsweredTask>(Result::Success(), "SetMouseName: " + mouseName);
}

// An inactive booster throws from this call, while an active one gets a task that fails when it
// runs.
Ref<ITask> F2PGameServiceTaskFactory::CreateUseBooster(BoosterType boosterType) {
    if (!IsActive(boosterType)) {
        throw ArgumentOutOfRangeException("boosterType", Concat("Got not active booster <", boosterType, ">"));
    }
    return NotImplemented();
}

Ref<ITask> F2PShopServiceTaskFactory::CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                                                const std::string& targetUid) {
    RequireNotEmpty(productUid, "productUid");
    return Make<AnsweredTask>(Result::Success(PurchaseProductResponseData()),
                              Concat("PurchaseProduct #", productUid, ", price=", price, ", targetUid=", targetUid));
}

}  // namespace calverin
