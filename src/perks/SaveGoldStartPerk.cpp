/*
 * Carries gold from one run to the next through a single stored number. SaveGold writes it, cut to
 * the talent level's cap, and Impact adds it to the gold the hero already has.
 */
#include "src/perks/SaveGoldStartPerk.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/shop/GoldController.h"

namespace perks {

void SaveGoldStartPerk::Impact(engine::GameObject& hero) const {
  if (auto* gold = hero.GetComponent<shop::GoldController>()) {
    gold->set_goldval(gold->goldval() + backend::NetworkPrefs::GetInt("SavedGold"));
  }
}

int SaveGoldStartPerk::GetNextMaxGoldValue(int index) const {
  // Levels count from 1 and the vector from 0: with caps 100 and 250, level 2 gives 250, while
  // levels 0 and 3 give 0.
  if (index < 1 || index > static_cast<int>(goldValues.size())) return 0;
  return goldValues[static_cast<std::size_t>(index - 1)];
}

std::string SaveGoldStartPerk::GetValueForDescription(int val) const { return std::to_string(GetNextMaxGoldValue(val)); }

void SaveGoldStartPerk::SaveGold(int currentGoldValue, int talentValue) const {
  // Returns without writing, so a number stored earlier stays as it was.
  if (talentValue == 0) return;
  if (talentValue < 0 || talentValue > static_cast<int>(goldValues.size())) {
    engine::Log::Error("SaveGoldStartPerk " + name + ": no gold cap for talent level " + std::to_string(talentValue));
    return;
  }
  // With a cap of 250, 300 gold stores 250 and 80 gold stores 80. The new number replaces the old
  // one.
  backend::NetworkPrefs::SetInt("SavedGold", std::min(GetNextMaxGoldValue(talentValue), currentGoldValue));
}

void SaveGoldStartPerk::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (goldValues.empty()) reader.Fail("goldValues", "a cap per talent level");
}

}  // namespace perks
