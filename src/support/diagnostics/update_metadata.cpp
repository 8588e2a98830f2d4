/*
 * Passes requests to refresh named report values on to the controller registered last, and drops a
 * request with a warning that lists its keys when none was set or it has since gone.
 */
#include "support/diagnostics/update_metadata.h"

#include "support/log/log_util.h"

namespace calverin {

void SUpdateMetadata::SetDiagnosticController(const Ref<IMetadataUpdater>& controller) {
    _controller = controller;
    UpdateMetadata(DiagnosticCustomMetadata::BuildType);
}

void SUpdateMetadata::UpdateMetadata(std::initializer_list<DiagnosticCustomMetadata> keys) {
    // Locking keeps the controller alive until the call returns.
    if (const Ref<IMetadataUpdater> controller = _controller.Lock()) {
        controller->UpdateUserMetadata({keys.begin(), keys.size()});
    } else {
        LogUtil::Warn(Concat("Can't update metadata, because of IDiagnosticController is not set. Keys: [",
                             Join(keys, ", "), "]"),
                      "SUpdateMetadata");
    }
}

}  // namespace calverin
