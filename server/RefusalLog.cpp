#include "server/RefusalLog.h"

#include "engine/Log.h"

namespace server {

namespace {

std::string More(std::size_t count) { return std::to_string(count) + (count == 1 ? " more time" : " more times"); }

}  // namespace

void RefusalLog::Refused(const std::string& address, const std::string& why) {
  std::lock_guard lock(mutex_);
  const auto now = now_();
  if (now - lastSweep_ >= kWindow) Sweep(now);
  auto found = addresses_.find(address);
  if (found != addresses_.end() && now - found->second.since < kWindow) {
    ++found->second.more;
    return;
  }
  std::string line = "game server: refused " + address + ": " + why;
  if (found != addresses_.end()) {
    if (found->second.more > 0) line += " (refused " + More(found->second.more) + " in the minute before)";
    found->second = Address{now};
  } else if (addresses_.size() >= kMaxAddresses) {
    ++untracked_;
    return;
  } else {
    addresses_.emplace(address, Address{now});
  }
  engine::Log::Warning(line);
}

void RefusalLog::Sweep(std::chrono::steady_clock::time_point now) {
  lastSweep_ = now;
  for (auto it = addresses_.begin(); it != addresses_.end();) {
    if (now - it->second.since < kWindow) {
      ++it;
      continue;
    }
    if (it->second.more > 0) engine::Log::Warning("game server: refused " + it->first + " " + More(it->second.more) + " in a minute");
    it = addresses_.erase(it);
  }
  if (untracked_ > 0) {
    engine::Log::Warning("game server: refused " + std::to_string(untracked_) + " connections from further addresses in a minute");
    untracked_ = 0;
  }
}

}  // namespace server
