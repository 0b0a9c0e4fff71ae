/*
 * Takes the instance that Get returns from engine::ClientStatic.
 */
#include "services/ShareSheet.h"

#include "engine/Context.h"

namespace services {

ShareSheet& ShareSheet::Get() { return engine::ClientStatic<ShareSheet>(); }

}  // namespace services
