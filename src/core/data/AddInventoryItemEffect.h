#pragma once
#include <memory>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace core {
struct InventoryItem;
}

namespace effects {

// Puts a fresh copy of the inventory item asset of that name into the in-run inventory. Items name
// their effects, so the item is named here and found when applied; an unknown name is logged.
class AddInventoryItemEffect : public GameEffect {
 public:
  std::string inventoryItem;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  // The item asset it names; nullptr, logged, when there is none of that name.
  const core::InventoryItem* FindItem() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("inventoryItem", &AddInventoryItemEffect::inventoryItem),
    };
  }

 protected:
  // The copy put into the inventory; none when the item is unknown or there is no room for it.
  std::shared_ptr<core::InventoryItem> AddCopy() const;
};

}  // namespace effects
