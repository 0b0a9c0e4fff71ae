#pragma once
#include <memory>

#include "engine/Component.h"

namespace core {
struct InventoryItem;
}

namespace items {

class ItemDescription;

// A usable in-run item at work on the local hero while its item sits in the inventory; the hero's
// ItemController makes it by class name and forwards use, finish and discard. All steps are empty here.
class DynamicItem : public engine::Component {
 public:
  virtual void SetItemDescription(const ItemDescription*) {}
  virtual void SetInventoryItem(std::shared_ptr<core::InventoryItem>) {}
  virtual void Run() {}
  // The item is finished: used up or sold.
  virtual void Stop() {}
  // The item is thrown away.
  virtual void Delete() {}
  virtual void Use() {}
};

}  // namespace items
