#include "server/DescriptorLimit.h"

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace server {

namespace {

// Kept out of every share: files, pipes and threads' descriptors of the process itself.
constexpr std::size_t kReserved = 64;
// Where the hard limit is unbounded, the kernel still refuses a soft limit past its own ceiling.
constexpr rlim_t kUnboundedTarget = 1u << 20;

}  // namespace

std::size_t RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    engine::Log::Warning("game server: cannot read the descriptor limit; assuming 1024");
    return 1024;
  }
  const rlim_t before = limit.rlim_cur;
  const rlim_t target = limit.rlim_max == RLIM_INFINITY ? kUnboundedTarget : limit.rlim_max;
  if (before != RLIM_INFINITY && before < target) {
    rlimit raised = limit;
    raised.rlim_cur = target;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  const auto text = [](rlim_t value) { return value == RLIM_INFINITY ? std::string("unbounded") : std::to_string(value); };
  engine::Log::Info("game server: descriptor limit " + text(limit.rlim_cur) + " (was " + text(before) + ", hard " +
                    text(limit.rlim_max) + ")");
  return limit.rlim_cur == RLIM_INFINITY ? kUnboundedTarget : static_cast<std::size_t>(limit.rlim_cur);
}

void FitConnectionCaps(GameServerOptions& options, std::size_t descriptors) {
  // Half of what is left is the listener's; the messaging channel may hold as many.
  const std::size_t share = descriptors > kReserved + 16 ? (descriptors - kReserved) / 2 : 8;
  if (options.maxConnections + options.maxRefusalReplies <= share) return;
  const std::size_t wanted = options.maxConnections;
  const std::size_t wantedRefusals = options.maxRefusalReplies;
  options.maxRefusalReplies = std::min(options.maxRefusalReplies, share / 8);
  options.maxConnections = std::min(options.maxConnections, share - options.maxRefusalReplies);
  options.maxConnectionsPerAddress = std::min(options.maxConnectionsPerAddress, options.maxConnections);
  engine::Log::Warning("game server: " + std::to_string(descriptors) + " descriptors hold " +
                       std::to_string(options.maxConnections) + " connections and " +
                       std::to_string(options.maxRefusalReplies) + " answered refusals (asked " + std::to_string(wanted) +
                       " and " + std::to_string(wantedRefusals) + ")");
}

}  // namespace server
