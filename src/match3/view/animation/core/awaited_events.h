// The moments of the templates' own animations on which the board holds what they touch. A template that lacks one
// would hold it for as long as the animation runs, and the content check refuses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calverin {

struct AwaitedEvent {
    /// The template's path in its bundle, without a variant.
    std::string templatePath;
    std::string animation;
    std::string_view eventId;
};

/// Those that the code names. Each `AnimationToEventCoupling` of a template names one more, on that template.
const std::vector<AwaitedEvent>& GetAwaitedEvents();

}  // namespace calverin
