#pragma once
#include <string>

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

  std::string GetHeroName() const;

  static HeroDefinition FromData(const engine::DataReader& reader);
};

}  // namespace core
