#include "src/heroes/HeroDefinition.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"

namespace core {

std::string HeroDefinition::GetHeroName() const { return engine::Localization::Translate(nameLocalizationKey); }

HeroDefinition HeroDefinition::FromData(const engine::DataReader& reader) {
  HeroDefinition h;
  h.name = reader.Required<std::string>("name");
  h.nameLocalizationKey = reader.Required<std::string>("nameLocalizationKey");
  h.descriptionLocalizationKey = reader.Required<std::string>("descriptionLocalizationKey");
  h.prefab = reader.Required<std::string>("prefab");
  h.icon = reader.Required<std::string>("icon");
  h.traitImage = reader.Optional<std::string>("traitImage", "");
  h.traitDescriptionLocKey = reader.Optional<std::string>("traitDescriptionLocKey", "");
  h.isOpen = reader.Optional("isOpen", false);
  return h;
}

}  // namespace core
