#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace core {

// One hero of the catalogue; name is the asset name, a store key that must stay stable.
struct HeroDefinition {
  std::string name;
  std::string nameLocalizationKey;
  std::string descriptionLocalizationKey;
  std::string prefab;  // template name
  std::string icon;
  std::string traitImage;
  std::string traitDescriptionLocKey;
  bool isOpen = false;  // open on a new account
  // The skill description the hero casts from its main slot.
  std::string mainSkill;
  // The skill description of its ultimate; empty when it has none.
  std::string ultimateSkill;
  // The stand-in figure's colour in the world, as [r, g, b, a] bytes.
  engine::Color color = kDefaultColor;

  static constexpr engine::Color kDefaultColor{0.85f, 0.85f, 0.9f};

  std::string GetHeroName() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &HeroDefinition::name),
        engine::Req("nameLocalizationKey", &HeroDefinition::nameLocalizationKey),
        engine::Req("descriptionLocalizationKey", &HeroDefinition::descriptionLocalizationKey),
        engine::Req("prefab", &HeroDefinition::prefab),
        engine::Req("icon", &HeroDefinition::icon),
        engine::Opt("traitImage", &HeroDefinition::traitImage),
        engine::Opt("traitDescriptionLocKey", &HeroDefinition::traitDescriptionLocKey),
        engine::Opt("isOpen", &HeroDefinition::isOpen),
        engine::Opt("mainSkill", &HeroDefinition::mainSkill),
        engine::Opt("ultimateSkill", &HeroDefinition::ultimateSkill),
        engine::Opt("color", &HeroDefinition::color, ReadColor32),
    };
  }
};

}  // namespace core
