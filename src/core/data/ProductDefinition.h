#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// A product a trader sells; the traders also make instances at run time for generated skills and
// scrolls.
class ProductDefinition {
 public:
  std::string name;  // asset name
  bool isRare = false;
  std::string productNameLocalizationKey;
  std::string productDescriptionLocalizationKey;
  const effects::GameEffect* effect = nullptr;
  std::string productIcon;
  std::string hostage;  // the hostage who must be freed first; empty for none

  void SetProductName(std::string productName) { productName_ = std::move(productName); }
  const std::string& GetProductNameTk() const { return productName_; }
  // The localised text of the product name term.
  std::string GetProductName() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &ProductDefinition::name),
        engine::Opt("isRare", &ProductDefinition::isRare),
        engine::Req("productNameLocalizationKey", &ProductDefinition::productNameLocalizationKey),
        engine::Opt("productDescriptionLocalizationKey", &ProductDefinition::productDescriptionLocalizationKey),
        engine::Opt("effect", &ProductDefinition::effect, ReadEffectRef),
        engine::Opt("productIcon", &ProductDefinition::productIcon),
        engine::Opt("hostage", &ProductDefinition::hostage),
    };
  }

 private:
  std::string productName_;  // the term shown, set at run time
};

}  // namespace core
