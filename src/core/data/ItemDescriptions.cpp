/*
 * Builds the list of item descriptions from JSON, choosing the class of each entry by its kind.
 * FromData walks the entries, ReadKind looks the kind up in a table of reader functions, and the
 * matching Read makes the object and fills it. Find then searches the finished list by name.
 */
#include "src/core/data/ItemDescriptions.h"

#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "src/core/data/MoneyBoxItemDescription.h"
#include "src/core/data/StealFromTraderItemDescription.h"
#include "src/core/data/VesselOfLifeDescription.h"

namespace items {
namespace {

template <class T>
std::shared_ptr<const ItemDescription> Read(const engine::DataReader& entry) {
  auto description = std::make_shared<T>();
  static constexpr auto kBase = ItemDescription::Fields();
  kBase.Read(entry, static_cast<ItemDescription&>(*description));
  // A kind that declares no OwnFields compiles without this block and reads just the base fields.
  if constexpr (requires { T::OwnFields(); }) {
    static constexpr auto kOwn = T::OwnFields();
    kOwn.Read(entry, *description);
  }
  return description;
}

using Reader = std::shared_ptr<const ItemDescription> (*)(const engine::DataReader&);

// A new kind needs a line here; without one its entries fail to load.
constexpr std::pair<std::string_view, Reader> kKinds[] = {
    {"MoneyBoxItemDescription", &Read<MoneyBoxItemDescription>},
    {"VesselOfLifeDescription", &Read<VesselOfLifeDescription>},
    {"StealFromTraderItemDescription", &Read<StealFromTraderItemDescription>},
};

std::shared_ptr<const ItemDescription> ReadKind(const engine::DataReader& entry) {
  const std::string kind = entry.Required<std::string>("kind");
  for (const auto& [name, read] : kKinds) {
    if (name == kind) return read(entry);
  }
  // Control must not come back from Fail, as there is no description to return.
  entry.Fail("kind", "no item description kind \"" + kind + "\"");
}

}  // namespace

const ItemDescriptions& ItemDescriptions::Get() {
  return engine::DataAssets::Load<ItemDescriptions>("items/ItemDescriptions.json");
}

ItemDescriptions ItemDescriptions::FromData(const engine::DataReader& reader) {
  ItemDescriptions result;
  const engine::DataReader list = reader.Child("descriptions");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<const ItemDescription> description = ReadKind(list.At(i));
    // Checked before the push, or the entry would find itself. A second entry of the same name
    // could not be reached, since Find returns the first match.
    if (result.Find(description->name)) list.At(i).Fail("name", "another item description has this name");
    result.descriptions_.push_back(std::move(description));
  }
  return result;
}

// The list keeps its share of ownership, so the pointer stays valid while the list lives.
const ItemDescription* ItemDescriptions::Find(std::string_view name) const {
  for (const auto& description : descriptions_) {
    if (description->name == name) return description.get();
  }
  return nullptr;
}

}  // namespace items
