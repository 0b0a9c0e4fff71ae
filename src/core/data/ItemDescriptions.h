#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace items {

class ItemDescription;

// The usable items' assets of data/items/ItemDescriptions.json by name; an entry's "kind" picks its class.
class ItemDescriptions {
 public:
  static const ItemDescriptions& Get();
  static ItemDescriptions FromData(const engine::DataReader& reader);

  // nullptr when no asset has that name.
  const ItemDescription* Find(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<const ItemDescription>> descriptions_;
};

}  // namespace items
