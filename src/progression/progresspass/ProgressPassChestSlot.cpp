#include "src/progression/progresspass/ProgressPassChestSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/ChestShopEvents.h"

namespace progression {

void ProgressPassChestSlot::BindWidgets(engine::WidgetTable& t) {
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  BindGlow(t);
  t.Widget("content/chestIcon", &ProgressPassChestSlot::chestIcon_);
}

void ProgressPassChestSlot::ShowReward() {
  const core::Chest* chest = core::Chest::Get(reward()->chest);
  if (chest && chestIcon_) chestIcon_->set_sprite(chest->icon);
}

// The chest panels open the chest when they hear the reward collected; a chest the game lacks
// would open nothing.
bool ProgressPassChestSlot::Grant() { return core::Chest::Get(reward()->chest) != nullptr; }

void ProgressPassChestSlot::OnInfoClick() {
  if (!reward()) return;
  if (const core::Chest* chest = core::Chest::Get(reward()->chest)) {
    core::GlobalEventManager::Get().GetEvent<shop::OnChestInfoClickEvent>().Publish(chest);
  }
}

}  // namespace progression
