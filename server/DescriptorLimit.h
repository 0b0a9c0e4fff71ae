#pragma once
#include <cstddef>

#include "server/GameServerOptions.h"

namespace server {

// Raises this process's soft limit of open descriptors as far as its hard limit allows and logs
// both; the soft limit in force after.
std::size_t RaiseDescriptorLimit();

// Lowers the listener's caps so that its connections, its answered refusals and their accepts
// stay within a share of descriptors: the rest is the messaging channel's, the database's and the
// process's own. Logs what it lowered.
void FitConnectionCaps(GameServerOptions& options, std::size_t descriptors);

}  // namespace server
