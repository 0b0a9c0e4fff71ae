/*
 * Translates the name term set through SetProductName, not productNameLocalizationKey.
 */
#include "src/core/data/ProductDefinition.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"

namespace core {

std::string ProductDefinition::GetProductName() const { return engine::Localization::Translate(productName_); }

}  // namespace core
