#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "src/items/ItemData.h"
#include "src/player/roster/HeroData.h"

namespace modes {

// Estimates a player's health and damage per second from a hero and a set of items, for the trials'
// mob damage and health. Sits on the trials controller's object.
class TrialsModeDifficultCalculator final : public engine::Component {
 public:
  // The current hero with the equipped items: taken when a trial starts.
  std::pair<int, float> GetCurrentPlayerHealthAndDPS();
  // The strongest hero with the best owned item of each kind: taken when the day's maps are drawn.
  std::pair<int, float> GetBestPlayerHealthAndDPS();

  // The set of the last estimate.
  const std::vector<items::ItemData>& items() const { return items_; }
  const std::optional<player::HeroData>& hero() const { return hero_; }

 private:
  std::vector<items::ItemData> items_;
  std::optional<player::HeroData> hero_;
};

}  // namespace modes
