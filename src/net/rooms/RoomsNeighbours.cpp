/*
 * Hands out the RoomsNeighbours instance that engine::ClientStatic holds.
 */
#include "src/net/rooms/RoomsNeighbours.h"

#include "engine/Context.h"

namespace net {

RoomsNeighbours& RoomsNeighbours::Get() { return engine::ClientStatic<RoomsNeighbours>(); }

}  // namespace net
