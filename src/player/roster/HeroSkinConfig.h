#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace player {

enum class HeroSkinQuality { rare = 0, epic = 1, legendary = 2 };

// One skin of a hero's configuration; a hero's skins are told apart by their model.
struct HeroSkinConfig {
  bool isOpen = true;  // every owner of the hero has it without unlocking
  HeroSkinQuality skinQuality = HeroSkinQuality::rare;
  std::string skin;  // the model's template name (data/heroes/HeroModels.json)
  std::string battlePassSlotIcon;
  std::string battlePassButtonIcon;
  std::string skinName;  // the name records and events carry; a localisation term

  static HeroSkinQuality ReadQuality(const engine::DataReader& reader);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isOpen", &HeroSkinConfig::isOpen),
        engine::Opt("skinQuality", &HeroSkinConfig::skinQuality, ReadQuality),
        engine::Req("skin", &HeroSkinConfig::skin),
        engine::Opt("battlePassSlotIcon", &HeroSkinConfig::battlePassSlotIcon),
        engine::Opt("battlePassButtonIcon", &HeroSkinConfig::battlePassButtonIcon),
        engine::Req("skinName", &HeroSkinConfig::skinName),
    };
  }
  // Fails the file on a model the game does not know.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace player
