#include "src/shop/GoldController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace shop {

void GoldController::set_goldval(int value) {
  goldval_ = std::max(0, value);
  onGoldChange_.Emit(goldval_);
}

void GoldController::SetGold(int min, int max) {
  int amount = min == max ? min : static_cast<int>(engine::Random::Range(static_cast<float>(min), static_cast<float>(max)));
  if (const auto* perks = GetComponent<player::PlayerPerks>()) {
    amount += static_cast<int>(static_cast<float>(amount) * perks->GetPerkValue(player::PerkType::add_gold_from_coins));
  }
  set_goldval(goldval_ + amount);
}

}  // namespace shop
