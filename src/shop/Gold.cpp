#include "src/shop/Gold.h"

#include "src/backend/store/NetworkPrefs.h"

namespace shop {

std::int64_t Gold::GetCurrentGold() { return backend::NetworkPrefs::GetLong("Gold"); }

int Gold::GetLevelGold() { return backend::NetworkPrefs::GetInt("LevelGold"); }

void Gold::SetLevelGold(int val) {
  if (val != GetLevelGold()) backend::NetworkPrefs::SetInt("LevelGold", val);
}

}  // namespace shop
