/*
 * Creates list renderers by instantiating a template through the object manager, and supplies the
 * factory that does so.
 */
#include "ui/framework/lists/data_renderer_factory.h"

#include "ui/framework/lists/data_renderer.h"

namespace calverin {

DefaultDataRendererFactory::DefaultDataRendererFactory(Ref<IObjectManager> objectManager)
    : _objectManager(Require(std::move(objectManager), "objectManager")) {}

// Both arguments are required, so a missing template or parent is reported by name before anything
// is instantiated.
Ref<DataRendererBase> DefaultDataRendererFactory::CreateRenderer(ObjectArg dataRendererPrefab,
                                                                 ObjectArg parentTransform) {
    Require(dataRendererPrefab, "dataRendererPrefab");
    Require(parentTransform, "parentTransform");
    return _objectManager->Instantiate<DataRendererBase>(dataRendererPrefab, parentTransform);
}

Ref<IDataRendererFactory> CommonFactory::CreateDataRendererFactory() {
    return Make<DefaultDataRendererFactory>(Self(&_objectManager));
}

}  // namespace calverin
