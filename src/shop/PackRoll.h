#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "src/shop/RewardData.h"

namespace items {
struct Reward;
}

namespace shop {

// What a pack of rewards gives, rolled before anything is written: the gold (its own and its
// chests'), crystals and ingots, one item per copy shown in every chest opened (an entry's count
// of them), and the hero parts per hero in the order won. The batches are built from the stored
// values at the moment of the grant.
class PackRoll {
 public:
  void AddGold(int gold) { gold_ += gold; }
  void AddCrystals(int crystals) { crystals_ += crystals; }
  void AddIngots(int ingots) { ingots_ += ingots; }
  void AddItem(const core::Item& item, int copies);
  void AddHeroParts(const player::HeroConfig& hero, int parts);
  // Opens the chest count times into rolls; false, logged, when one cannot complete.
  bool RollChest(const core::Chest& chest, int count, std::vector<ChestRoll>& rolls);
  // The reward walk: gold, crystals, ingots and chests, in order, each listed in data; the other
  // kinds are neither granted nor listed. False, logged, for an unknown chest, a negative count or
  // a roll that cannot complete.
  bool Walk(const std::vector<items::Reward>& rewards, std::vector<RewardData>& data);

  int gold() const { return gold_; }
  int crystals() const { return crystals_; }
  int ingots() const { return ingots_; }
  bool HasItems() const { return !items_.empty(); }
  const std::vector<std::pair<const player::HeroConfig*, int>>& heroes() const { return heroes_; }

  // The owned items are loaded and may be written; logged when not.
  static bool OwnedItemsReady(const std::string& who);

  // Prepared grant: "Gold", "Crystals", ("itemResource"), "Items" as the owned list followed by the
  // new records, then a key per hero (an owned hero's points raised in memory, a new one described).
  void AddPreparedBatch(std::vector<std::string>& keys, std::vector<engine::Json>& values, bool withIngots) const;
  // After the prepared batch is written: the items join the owned list, the heroes are re-read.
  void AddPreparedToOwned() const;
  // Immediate items: each joins the owned list now; returns their ids.
  std::vector<int> AddItemsWithoutSave() const;

 private:
  int gold_ = 0;
  int crystals_ = 0;
  int ingots_ = 0;
  std::vector<const core::Item*> items_;
  std::vector<std::pair<const player::HeroConfig*, int>> heroes_;
};

}  // namespace shop
