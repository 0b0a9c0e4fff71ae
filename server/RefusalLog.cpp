/*
 * Limits refusal lines to one per address and minute and sums up the rest. There is no timer:
 * Refused itself sweeps out entries older than the window, and Forget writes an entry's count
 * before erasing it. All of this runs under the mutex that Refused takes.
 */
#include "server/RefusalLog.h"

#include <iterator>

#include "engine/Log.h"

namespace server {

void RefusalLog::Refused(const std::string& address, const std::string& why) {
  std::lock_guard lock(mutex_);
  const auto now = now_();
  if (now - lastSweep_ >= kWindow) Sweep(now);
  if (auto found = addresses_.find(address); found != addresses_.end()) {
    if (now - found->second.since < kWindow) {
      ++found->second.more;
      return;
    }
    // Needed besides Sweep: with sweeps at 0 and 60 seconds, an entry from second 50 is still
    // there at 111, its minute over.
    Forget(found);
  }
  if (addresses_.size() >= kMaxAddresses) {
    ++untracked_;
    return;
  }
  addresses_.emplace(address, Address{now});
  engine::Log::Warning("game server: refused " + address + ": " + why);
}

std::unordered_map<std::string, RefusalLog::Address>::iterator RefusalLog::Forget(
    std::unordered_map<std::string, Address>::iterator address) {
  const std::size_t more = address->second.more;
  if (more > 0) {
    engine::Log::Warning("game server: refused " + address->first + " " + std::to_string(more) +
                         (more == 1 ? " more time" : " more times") + " in a minute");
  }
  return addresses_.erase(address);
}

void RefusalLog::Sweep(std::chrono::steady_clock::time_point now) {
  lastSweep_ = now;
  for (auto it = addresses_.begin(); it != addresses_.end();) {
    // Forget returns the next iterator, as erasing invalidates its own.
    it = now - it->second.since < kWindow ? std::next(it) : Forget(it);
  }
  if (untracked_ > 0) {
    engine::Log::Warning("game server: refused " + std::to_string(untracked_) +
                         " connections from further addresses in a minute");
    untracked_ = 0;
  }
}

}  // namespace server
