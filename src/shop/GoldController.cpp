#include "src/shop/GoldController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/AudioManager.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/ui/WorldCanvasDrawer.h"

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
  if (auto* statistic = GetComponent<player::PlayerStatistic>()) statistic->OnGoldTaken(amount);
  // A payment shows as -N.
  const std::string shown = (amount > 0 ? "+" : "") + std::to_string(amount);
  ui::WorldCanvasDrawer::Get().ShowTip(transform().position() + engine::Vector3(0, kTextHeight, 0), shown, kGoldTextColor);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("goldPickUp", &transform());
}

}  // namespace shop
