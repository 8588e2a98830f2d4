/*
 * Disposes a product's purchase item with it, emptying the field first.
 */
#include "economy/products/product_base.h"

namespace calverin {

void Product::DoDispose() {
    Model::DoDispose();
    if (const Ref<IPurchaseItem> item = std::exchange(_purchaseItem, nullptr)) {
        item->Dispose();
    }
}

}  // namespace calverin
