#include "src/net/connection/NetworkNeighbours.h"

#include "engine/Context.h"

namespace net {

// Hands out the shared default answers through the engine's client-static storage.
NetworkNeighbours& NetworkNeighbours::Get() { return engine::ClientStatic<NetworkNeighbours>(); }

}  // namespace net
