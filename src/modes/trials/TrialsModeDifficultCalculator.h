#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "src/items/ItemData.h"
#include "src/player/roster/HeroData.h"

namespace modes {

struct TrialsModeItemsScoreTable;

// Estimates a player's health and damage per second from a hero and a set of items, for the trials'
// mob damage and health. Sits on the trials controller's object.
class TrialsModeDifficultCalculator final : public engine::Component {
 public:
  // The bonus per counted item perk.
  static constexpr float perkDPSCoef = 0.03f;
  static constexpr float perkHealthCoef = 0.03f;
  // The cast speed never falls below this share of the cast time, however much attack speed the
  // items add.
  static constexpr float minCastSpeedShare = 0.1f;

  // The current hero with the equipped items: taken when a trial starts.
  std::pair<int, float> GetCurrentPlayerHealthAndDPS();
  // The strongest hero with the best owned item of each kind: taken when the day's maps are drawn.
  std::pair<int, float> GetBestPlayerHealthAndDPS();

  // The set of the last estimate.
  const std::vector<items::ItemData>& items() const { return items_; }
  const std::optional<player::HeroData>& hero() const { return hero_; }

  // The score table; none takes the shipped one.
  void set_itemsScoreTable(const TrialsModeItemsScoreTable* table) { itemsScoreTable_ = table; }
  const TrialsModeItemsScoreTable& itemsScoreTable() const;

  // The steps of the estimate, on any hero and item set.
  // Best of each kind in the order weapon, chest, best ring, second ring, earring, necklace.
  static std::vector<items::ItemData> GetBestItems(const std::vector<items::ItemData>& owned,
                                                   const TrialsModeItemsScoreTable& table);
  // The first hero with the highest power level; the first when none is above 0; none for none.
  static const player::HeroData* GetBestHero(const std::vector<const player::HeroData*>& roster);
  static int GetHealth(const player::HeroData& hero, const std::vector<items::ItemData>& items);
  static float GetDPS(const player::HeroData& hero, const std::vector<items::ItemData>& items);
  // The item's perks that exist and add no pet: 0, 1 or 2.
  static int CountPerks(const items::ItemData& item);

 private:
  std::pair<int, float> Estimate();

  const TrialsModeItemsScoreTable* itemsScoreTable_ = nullptr;
  std::vector<items::ItemData> items_;
  std::optional<player::HeroData> hero_;
};

}  // namespace modes
