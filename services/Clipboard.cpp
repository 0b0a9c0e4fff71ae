/*
 * Fetches the clipboard instance through engine::ClientStatic.
 */
#include "services/Clipboard.h"

#include "engine/Context.h"

namespace services {

Clipboard& Clipboard::Get() { return engine::ClientStatic<Clipboard>(); }

}  // namespace services
