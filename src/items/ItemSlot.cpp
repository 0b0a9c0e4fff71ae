#include "src/items/ItemSlot.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"

namespace items {

void ItemSlot::OnClick() { core::GlobalEventManager::Get().GetEvent<OnItemSlotClick>().Publish(this); }

}  // namespace items
