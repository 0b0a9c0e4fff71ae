#pragma once
#include <set>
#include <string>
#include <vector>

namespace services {

// Stand-in for the desktop game store's user statistics: it keeps the unlocked achievements of this
// client in memory and records every call, so tests and the headless game can see what was asked.
class DesktopStore {
 public:
  static DesktopStore& Get();

  void SetAchievement(const std::string& id);
  void StoreStats();
  bool GetAchievement(const std::string& id) const;
  // Resets every statistic, achievements included.
  void ResetAllStats();

  const std::vector<std::string>& unlockCalls() const { return unlockCalls_; }
  int storeCalls() const { return storeCalls_; }

 private:
  std::set<std::string> unlocked_;
  std::vector<std::string> unlockCalls_;
  int storeCalls_ = 0;
};

}  // namespace services
