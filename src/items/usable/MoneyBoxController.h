#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/items/usable/DynamicItem.h"

namespace shop {
class GoldController;
}

namespace items {

class ItemController;

// A money box: gathers its description's value in gold at each finished room fight and pays it
// all out as a coin pickup once used or sold; thrown away, the gold is lost.
class MoneyBoxController final : public DynamicItem {
 public:
  void SetItemDescription(const ItemDescription* itemDescription) override { itemDescription_ = itemDescription; }
  void Run() override;
  void Stop() override;
  void Delete() override;

  int CurGoldCount() const { return curGoldCount_; }

 private:
  void OnFightEnd();
  void Unhook();

  const ItemDescription* itemDescription_ = nullptr;
  engine::Ref<ItemController> itemController_;
  engine::Ref<shop::GoldController> goldController_;
  std::uint64_t handler_ = 0;
  int curGoldCount_ = 0;
};

}  // namespace items
