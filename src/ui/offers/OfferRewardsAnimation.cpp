/*
 * Plays granted rewards one after another as a routine, starting an effect for each and waiting
 * before the next. Gold, ingots and crystals wait a fixed time, while chests wait until the
 * opening panel reports its finish through a counter. That counter lives outside the routine, so a
 * late finish has a valid place to write to. The closing refresh of items and gold also runs when
 * the list is empty.
 */
#include "src/ui/offers/OfferRewardsAnimation.h"

#include "engine/Context.h"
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

namespace {
// Chest sequences the opening panel has ended for the offers' rewards, on this client.
struct OfferChestSequences {
  // Only goes up; a waiting run compares it with the value it read before its chests were opened.
  int ended = 0;
};
int& ChestSequencesEnded() { return engine::ClientStatic<OfferChestSequences>().ended; }
}  // namespace

engine::Routine OfferRewardsAnimation::Play(std::vector<shop::RewardData> granted,
                                            std::vector<engine::Ref<engine::Transform>> views,
                                            engine::Ref<engine::Transform> fallback, bool openChests) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  for (std::size_t i = 0; i < granted.size(); ++i) {
    const shop::RewardData& reward = granted[i];
    // A null view is treated like a missing one. If the fallback is null as well, the reward is
    // passed over without a wait.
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
        // With no controller or no menu point nothing flies, but the wait below still runs and
        // keeps the pace.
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
        // Counted, not flagged: the panel's finish may come after this window is gone.
        const int ended = ChestSequencesEnded();
        // Set, like the reading of the count, before the event is published, so a finish that
        // comes during Publish is still noticed. The callback captures nothing and so does not
        // depend on this routine being alive.
        shop::OpenChestPanel::onFinish = [] { ++ChestSequencesEnded(); };
        bus.GetEvent<shop::OnChestsRewardsEvent>().Publish(reward.chests);
        // If the count was 3, the wait ends as soon as a finish makes it 4.
        co_await engine::WaitUntil{[ended] { return ChestSequencesEnded() != ended; }};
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
