/*
 * Builds the trader catalogue from one JSON file. Products are read first, then the vendors, whose
 * slots look their product up by name and keep a pointer to it. Random vendors come last and take
 * no part in that lookup.
 */
#include "src/core/data/Traders.h"

#include "engine/DataAssets.h"

namespace core {

ProductChance ProductChance::Read(const engine::DataReader& reader, const Traders& traders) {
  ProductChance c;
  if (reader.Has("productType")) c.productType = ReadVendorProductType(reader.Child("productType"));
  // A slot may leave out its definition, but a name that is given has to match a product.
  if (reader.Has("definition")) {
    const std::string name = reader.Required<std::string>("definition");
    c.definition = traders.FindProduct(name);
    if (!c.definition) reader.Fail("definition", "no product named \"" + name + "\"");
  }
  c.price = reader.Required<int>("price");
  c.chance = reader.Required<float>("chance");
  // Both ends are allowed: 0 and 1 pass, 1.5 fails.
  if (c.chance < 0 || c.chance > 1) reader.Fail("chance", "a chance lies between 0 and 1");
  return c;
}

VendorDefinition VendorDefinition::Read(const engine::DataReader& reader, const Traders& traders) {
  VendorDefinition v{reader.Required<std::string>("name"), reader.Required<int>("maxProducts"), {}};
  const engine::DataReader list = reader.Child("productList");
  for (std::size_t i = 0; i < list.size(); ++i) v.productList.push_back(ProductChance::Read(list.At(i), traders));
  return v;
}

const Traders& Traders::Get() { return engine::DataAssets::Load<Traders>("traders/Traders.json"); }

Traders Traders::FromData(const engine::DataReader& reader) {
  Traders t;
  for (ProductDefinition& p : reader.List<ProductDefinition>("products")) t.products.push_back(std::move(p));
  const engine::DataReader vendors = reader.Child("vendors");
  // Passes the half-built t, so its products must be complete by now or FindProduct would miss
  // them.
  for (std::size_t i = 0; i < vendors.size(); ++i) t.vendors.push_back(VendorDefinition::Read(vendors.At(i), t));
  t.randomVendors = reader.List<RandomVendorDefinition>("randomVendors");
  // The slots point into t.products. Moving the deque keeps those addresses, while a copy's slots
  // would still point at the original's products.
  return t;
}

// Returns the first match, or null when no product has the name.
const ProductDefinition* Traders::FindProduct(std::string_view name) const {
  for (const ProductDefinition& p : products) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace core
