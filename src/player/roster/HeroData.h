#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/player/roster/HeroConfig.h"

namespace perks {
class HeroStartPerk;
}

namespace player {

// What the player has made of one hero. The roster owns and writes every record; health, damage,
// defence and critChance are derived from the configuration, never stored.
struct HeroData {
  int powerLevel = 0;  // 0 .. maxPowerLevel - 1
  int power = 0;       // gathered toward the next level
  float health = 0.0f;
  float damage = 0.0f;
  float defence = 0.0f;
  float critChance = 0.0f;
  int perk1Level = 0;
  int perk2Level = 0;
  int heroPoints = 0;  // unspent, for perk levels
  int playTime = 0;    // seconds, over all runs
  std::string currentSkin;             // the chosen skin's model
  std::vector<std::string> openSkins;  // the open-to-all skins' models, then the unlocked ones, each once
  const HeroConfig* config = nullptr;

  const std::string& heroName() const { return config->heroName; }
  // Appends the named skin's model; nothing for an empty name, a skin of another hero or one held.
  void AddNewSkin(std::string_view skinName);
  bool HasOpenSkinWithName(std::string_view skinName) const;
  // Names of the skins of that quality the player may still win: not open to all, not held, not
  // among the exceptions and not a reward of the current season pass.
  std::vector<std::string> GetCloseSkinsNames(HeroSkinQuality skinQuality, const std::vector<std::string>& exceptions) const;
  // Perk 1 when the perk is the configuration's first (by its name term), else perk 2.
  int GetPerkLevel(const perks::HeroStartPerk& perk) const;
  int GetPerkLevel(int perkNumber) const { return perkNumber == 1 ? perk1Level : perk2Level; }
  int GetPerkNumber(const perks::HeroStartPerk& perk) const;
};

}  // namespace player
