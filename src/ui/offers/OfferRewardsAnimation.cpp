#include "src/ui/offers/OfferRewardsAnimation.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/menu/LeftMenu.h"

namespace ui {

engine::Routine OfferRewardsAnimation::Play(std::vector<shop::RewardData> granted,
                                            std::vector<engine::Ref<engine::Transform>> views,
                                            engine::Ref<engine::Transform> fallback, bool openChests) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  for (std::size_t i = 0; i < granted.size(); ++i) {
    const shop::RewardData& reward = granted[i];
    engine::Transform* from = i < views.size() && views[i] ? views[i].get() : fallback.get();
    if (!from) continue;
    switch (reward.rewardType) {
      case core::RewardType::gold: {
        shop::GoldRewardArgs args;
        args.amount = reward.amount;
        args.from = from;
        args.alreadyStored = true;
        bus.GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
        co_await engine::WaitForSeconds{kRewardWait};
        break;
      }
      case core::RewardType::ingots: {
        const LeftMenu* menu = engine::Singleton<LeftMenu>::Get();
        engine::Transform* to = menu ? menu->characterButtonPoint() : nullptr;
        offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
        if (animator && to) animator->PlayIngotsAnimation(reward.amount, from->position(), to->position());
        co_await engine::WaitForSeconds{kRewardWait};
        break;
      }
      case core::RewardType::crystals:
        bus.GetEvent<shop::OnCrystalsRewardEventGet>().Publish(shop::CrystalsRewardArgs{reward.amount, from, 0});
        co_await engine::WaitForSeconds{kRewardWait};
        break;
      case core::RewardType::chest: {
        // Without a chest panel to show them the chests stay granted, unshown.
        if (!openChests || reward.chests.empty() || !engine::FindObjectOfType<shop::OpenChestPanel>(true)) break;
        const auto opened = std::make_shared<bool>(false);
        shop::OpenChestPanel::onFinish = [opened] { *opened = true; };
        bus.GetEvent<shop::OnChestsRewardsEvent>().Publish(reward.chests);
        co_await engine::WaitUntil{[opened] { return *opened; }};
        break;
      }
      default:
        break;
    }
  }
  bus.GetEvent<items::OnItemsListChangeEvent>().Publish();
  shop::Gold::UpdateGold();
}

}  // namespace ui
