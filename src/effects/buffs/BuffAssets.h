#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace effects {

class BuffBase;

// The buff assets of data/effects/Buffs.json by name; an entry's "kind" picks its class (BuffBase
// when absent). Assets are shared and never change: giving one makes a copy.
class BuffAssets {
 public:
  static const BuffAssets& Get();
  static BuffAssets FromData(const engine::DataReader& reader);

  // Every kind an entry may name, "BuffBase" first.
  static std::vector<std::string_view> KindNames();
  // The kind the asset's entry named; empty for a buff of no catalogue entry.
  std::string_view KindOf(const BuffBase& buff) const;
  // nullptr when no asset has that name.
  const BuffBase* Find(std::string_view name) const;
  // An asset named by a file's value (or by the entry's field); an unknown name fails the file.
  const BuffBase* Ref(const engine::DataReader& value) const;
  const BuffBase* Ref(const engine::DataReader& entry, std::string_view field) const;
  // Every asset of that kind, in file order.
  template <class Kind>
  std::vector<const BuffBase*> OfKind() const {
    std::vector<const BuffBase*> found;
    for (const auto& buff : buffs_) {
      if (dynamic_cast<const Kind*>(buff.get())) found.push_back(buff.get());
    }
    return found;
  }

 private:
  std::vector<std::shared_ptr<BuffBase>> buffs_;
  std::vector<std::string_view> kinds_;  // per asset, as read
};

}  // namespace effects
