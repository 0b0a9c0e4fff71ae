#include "services/DesktopStore.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

DesktopStore& DesktopStore::Get() { return engine::ClientStatic<DesktopStore>(); }

void DesktopStore::SetAchievement(const std::string& id) {
  engine::Log::Info("[DesktopStore] SetAchievement " + id);
  unlocked_.insert(id);
  unlockCalls_.push_back(id);
}

void DesktopStore::StoreStats() { ++storeCalls_; }

bool DesktopStore::GetAchievement(const std::string& id) const { return unlocked_.contains(id); }

void DesktopStore::ResetAllStats() {
  engine::Log::Info("[DesktopStore] ResetAllStats");
  unlocked_.clear();
}

}  // namespace services
