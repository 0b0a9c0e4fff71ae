#include "src/items/ItemsController.h"

#include "engine/Context.h"

namespace items {

ItemsController& ItemsController::instance() { return engine::ClientStatic<ItemsController>(); }

}  // namespace items
