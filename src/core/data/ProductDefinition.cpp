#include "src/core/data/ProductDefinition.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/GameEffects.h"

namespace core {

std::string ProductDefinition::GetProductName() const { return engine::Localization::Translate(productName_); }

ProductDefinition ProductDefinition::FromData(const engine::DataReader& reader) {
  ProductDefinition p;
  p.name = reader.Required<std::string>("name");
  p.isRare = reader.Optional("isRare", false);
  p.productNameLocalizationKey = reader.Required<std::string>("productNameLocalizationKey");
  p.productDescriptionLocalizationKey = reader.Optional<std::string>("productDescriptionLocalizationKey", "");
  p.effect = ReadRef<effects::GameEffect>(reader, "effect",
                                          [](const std::string& n) { return effects::GameEffects::Get().Find(n); });
  p.productIcon = reader.Optional<std::string>("productIcon", "");
  p.hostage = reader.Optional<std::string>("hostage", "");
  return p;
}

}  // namespace core
