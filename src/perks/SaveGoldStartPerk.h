#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// The talent that keeps part of a run's gold for the next one, under the store's "SavedGold".
class SaveGoldStartPerk final : public HeroStartPerk {
 public:
  std::vector<int> goldValues;  // the cap of each talent level, from level 1

  // The saved gold joins the hero's in-run gold.
  void Impact(engine::GameObject& hero) const override;
  // Keeps the gold up to the talent level's cap; level 0, or one past the caps, keeps nothing.
  void SaveGold(int currentGoldValue, int talentValue) const;
  // The cap of the talent level index (from 1); 0 past the authored caps.
  int GetNextMaxGoldValue(int index) const;
  // The gold kept at talent level val.
  std::string GetValueForDescription(int val) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("goldValues", &SaveGoldStartPerk::goldValues)};
  }
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
