/*
 * Throws for the bundle-load event, whereas every other event is silently dropped.
 */
#include "editor/match3_analytics.h"

namespace calverin::editor {

void Match3AnalyticsEventDispatcher::BundlesLoaded(const std::string& /*filePath*/, int /*attempts*/) {
    throw NotImplementedException();
}

}  // namespace calverin::editor
