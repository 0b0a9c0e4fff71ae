#include "src/shop/Crystals.h"

#include "engine/Context.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/CrystalsCountChangedEvent.h"

namespace shop {
namespace {
struct CrystalsCounter {
  std::int64_t curCount = 0;
};
}  // namespace

int Crystals::GetEarnedCrystals() { return backend::NetworkPrefs::GetInt("CrystalsEarned"); }

void Crystals::SetEarnedCrystals(int val, const std::string& source) {
  const int stored = GetEarnedCrystals();
  if (val == stored) return;
  backend::NetworkPrefs::SetInt("CrystalsEarned", val);
  if (val > stored) backend::GameAnalytics::SendEarnedResourceToDevToDev("crystals", val - stored, source);
}

std::int64_t Crystals::GetAllCrystals() {
  return static_cast<std::int64_t>(backend::NetworkPrefs::GetInt("Crystals")) + GetEarnedCrystals();
}

void Crystals::UpdateCrystals() {
  engine::ClientStatic<CrystalsCounter>().curCount = GetAllCrystals();
  core::GlobalEventManager::Get().GetEvent<CrystalsCountChangedEvent>().Publish();
}

std::int64_t Crystals::curCount() { return engine::ClientStatic<CrystalsCounter>().curCount; }

}  // namespace shop
