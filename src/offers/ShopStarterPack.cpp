#include "src/offers/ShopStarterPack.h"

#include <algorithm>
#include <string>

#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/StarterPacks.h"
#include "src/progression/WorldsData.h"

namespace offers {
namespace {
std::string PackKey(int packNumber) { return "StarterPack" + std::to_string(packNumber); }

// The last pack on sale: the current world's, or the last authored one beyond it.
int LastPackOnSale() {
  const int authored = static_cast<int>(core::StarterPacks::Get().rewards.size());
  return std::min(core::WorldsData::GetWorldNumber(), authored - 1);
}
}  // namespace

bool ShopStarterPack::IsPackGetted(int packNumber) { return backend::NetworkPrefs::GetInt(PackKey(packNumber)) == 1; }

void ShopStarterPack::SetPackAsBought(int packNumber) { backend::NetworkPrefs::SetInt(PackKey(packNumber), 1); }

bool ShopStarterPack::HasOffers() { return GetPrevOfferNumber() >= 0; }

int ShopStarterPack::GetPrevOfferNumber() {
  for (int n = LastPackOnSale(); n >= 0; --n) {
    if (!IsPackGetted(n)) return n;
  }
  return -1;
}

}  // namespace offers
