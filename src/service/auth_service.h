// The first request of every start.
#pragma once

#include "service/responses.h"
#include "service/service.h"

namespace calverin {

class IAuthService : public virtual IService {
public:
    /// Creates the profile, or settles the level that the last run left open, or stamps the visit.
    virtual void Auth(DidCompleteWith<AuthResponseData> onComplete) = 0;
};

}  // namespace calverin
