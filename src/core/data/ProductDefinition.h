#pragma once
#include <string>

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

  static ProductDefinition FromData(const engine::DataReader& reader);

 private:
  std::string productName_;  // the term shown, set at run time
};

}  // namespace core
