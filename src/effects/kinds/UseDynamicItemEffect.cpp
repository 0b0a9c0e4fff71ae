#include "src/core/data/UseDynamicItemEffect.h"

#include <memory>

#include "engine/GameObject.h"
#include "src/core/data/InventoryItem.h"
#include "src/items/usable/ItemController.h"

namespace effects {

void UseDynamicItemEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                 const std::any& data) const {
  const auto* used = std::any_cast<std::shared_ptr<core::InventoryItem>>(&data);
  auto* controller = affectedObject.GetComponent<items::ItemController>();
  if (used && *used && controller) controller->UseItem(**used);
}

}  // namespace effects
