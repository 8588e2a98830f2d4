// Whether the investigation has got to where a tap action belongs.
#pragma once

#include "base/exceptions.h"

namespace calverin {

class IInvestigation;
class InteractiveActionRestrictionUnion;

/// It stops at the first restriction that decides. One that cannot be judged, as without an investigation, gives an
/// error line and fails them all.
bool AreRestrictionsMet(const InteractiveActionRestrictionUnion& restrictionUnion, const IInvestigation* investigation);

}  // namespace calverin
