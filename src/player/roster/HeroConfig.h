#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/player/roster/HeroSkinConfig.h"

namespace engine {
class DataReader;
}
namespace perks {
class HeroStartPerk;
}

namespace player {

class HeroesConfigs;

enum class HeroQuality { rare = 0, epic = 1, legendary = 2 };

// A hero of the catalogue (HeroesConfigs). heroName is a localisation term, the hero's identity,
// the key of its stored record and the prefix of its per-hero keys.
struct HeroConfig {
  std::string heroName;
  std::vector<HeroSkinConfig> skins;  // entry 0 is the default skin
  HeroQuality quality = HeroQuality::rare;
  bool isEventHero = false;  // comes only from events; never a free hero
  std::string icon;
  std::string qualityBg;
  std::string battlePassButtonIcon;
  std::string battlePassSlotIcon;
  int unlocksInSeason = 0;  // the pass season from which the hero is offered; 0 or less: always
  std::string unlockCondition;  // localisation term
  std::string heroPointsTK;     // localisation term
  float baseHealth = 0.0f;
  float baseDamage = 0.0f;
  float baseDefence = 0.0f;
  float baseCritChance = 0.0f;
  // The two signature perks, authored by asset name (data/perks/HeroStartPerksMap.json).
  const perks::HeroStartPerk* heroPerk1 = nullptr;
  const perks::HeroStartPerk* heroPerk2 = nullptr;

  // The skin models open to every owner, in order, each once.
  std::vector<std::string> GetOpenSkins() const;
  const HeroSkinConfig* GetSkinConfig(std::string_view skinName) const;
  // The skin's model; empty when no skin has the name.
  std::string GetSkin(std::string_view skinName) const;
  const std::string& GetDefaultSkin() const { return skins.front().skin; }
  // An empty model names the default skin; a model of no skin of the hero gives the empty text.
  std::string GetSkinName(std::string_view model) const;
  engine::Color GetQualityColor(const HeroesConfigs& configs) const;
  std::string GetQualityName() const;
  std::string GetHeroLocalizedName() const;

  static HeroQuality ReadQuality(const engine::DataReader& reader);
  static const perks::HeroStartPerk* ReadPerk(const engine::DataReader& reader);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("heroName", &HeroConfig::heroName),
        engine::Req("skins", &HeroConfig::skins),
        engine::Req("quality", &HeroConfig::quality, ReadQuality),
        engine::Opt("isEventHero", &HeroConfig::isEventHero),
        engine::Opt("icon", &HeroConfig::icon),
        engine::Opt("qualityBg", &HeroConfig::qualityBg),
        engine::Opt("battlePassButtonIcon", &HeroConfig::battlePassButtonIcon),
        engine::Opt("battlePassSlotIcon", &HeroConfig::battlePassSlotIcon),
        engine::Opt("unlocksInSeason", &HeroConfig::unlocksInSeason),
        engine::Opt("unlockCondition", &HeroConfig::unlockCondition),
        engine::Opt("heroPointsTK", &HeroConfig::heroPointsTK),
        engine::Req("baseHealth", &HeroConfig::baseHealth),
        engine::Req("baseDamage", &HeroConfig::baseDamage),
        engine::Req("baseDefence", &HeroConfig::baseDefence),
        engine::Req("baseCritChance", &HeroConfig::baseCritChance),
        engine::Req("heroPerk1", &HeroConfig::heroPerk1, ReadPerk),
        engine::Req("heroPerk2", &HeroConfig::heroPerk2, ReadPerk),
    };
  }
  // Fails the file on a hero without a skin open to every owner or with two skins of one name.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace player
