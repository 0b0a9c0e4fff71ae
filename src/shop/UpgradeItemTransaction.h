#pragma once
#include <functional>

namespace core {
class Item;
}

namespace shop {

// An item upgrade paid in gold: "Gold" lowered by the price and the item's upgrade record under its
// nameID, in one batch. The caller has tested the gold.
class UpgradeItemTransaction {
 public:
  UpgradeItemTransaction(int goldSpent, const core::Item& item, std::function<void()> onFinish);

  // onFinish runs after the write, whatever its outcome; a negative price writes nothing.
  void StartTransaction();

 private:
  int goldSpent_;
  const core::Item& item_;
  std::function<void()> onFinish_;
};

}  // namespace shop
