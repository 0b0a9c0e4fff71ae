/*
 * Turns a tap on a reward into a grant and records what was claimed. The click event starts a
 * coroutine that picks the next unclaimed tier of the tapped track, marks its slot, scrolls to it,
 * waits briefly and hands over to the free or premium apply method. Once the last tier is reached
 * and nothing is left, the tap draws on the bonus chests instead. Claimed state is stored after
 * the grant, so a reward that grants nothing can be claimed again. The claiming_ flags, one per
 * track, span the wait until EndClaim clears them and refreshes the track.
 */
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTweens.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/Items.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassRewardsPanel.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassRewardSlot.h"
#include "src/progression/battlepass/GoldItemDraw.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/HeroPartsEvents.h"

namespace progression {
namespace {

constexpr float kClaimWait = 0.25f;
constexpr float kClaimScrollTime = 0.2f;
constexpr float kFlightSpread = 30;

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

const engine::Transform* From(const engine::Ref<engine::Image>& image) { return image ? &image->transform() : nullptr; }

// The wallet adds the gold itself on this event.
void FlyGold(int amount, const engine::Transform* from) {
  shop::GoldRewardArgs args;
  args.amount = amount;
  args.from = from;
  args.spread = kFlightSpread;
  Bus().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
}

bool OpenChests(const core::Chest* chest) {
  if (!chest) return false;
  Bus().GetEvent<shop::OnOpenChestsEvent>().Publish(std::vector<std::string>{chest->chestName});
  return true;
}

// An empty name returns false, which sends a tutorial claim on to the tier's ordinary reward.
bool OpenChest(const std::string& name) {
  if (name.empty()) return false;
  Bus().GetEvent<shop::OnOpenChestEvent>().Publish(name);
  return true;
}

// A null item returns false, which keeps the tier unclaimed.
bool GrantItem(const core::Item* item, int count) {
  if (!item) return false;
  items::Items::AddItem(item->ID, count);
  Bus().GetEvent<shop::OnGotItemEvent>().Publish({item, count});
  return true;
}

// The event carries a pointer to args on this stack frame, so a listener must copy whatever it
// needs after the call.
void OpenHero(const player::HeroConfig& hero, int copies) {
  heroes::OnNewHeroOpenEventArgs args{&hero, copies};
  Bus().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
}

// Needs a non-null heroConfig, which ApplyBPReward checks first. A skin name with no copies
// unlocks the skin; 10 copies of an owned hero become 10 hero points; 10 copies of a hero not
// owned open that hero with 10 copies.
bool GrantHero(const BPReward& reward) {
  const player::HeroConfig& hero = *reward.heroConfig;
  if (reward.heroCopiesCount < 1 && !reward.skinName.empty()) {
    heroes::OnNewHeroSkinOpenEventArgs args{&hero, reward.skinName};
    Bus().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
    Bus().GetEvent<shop::OnHeroSkinUnlockEvent>().Publish({&hero, reward.skinName});
    Bus().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
    return true;
  }
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (reward.heroCopiesCount >= 1 && roster && roster->IsHeroOpen(hero)) {
    roster->AddHeroPoints(hero, reward.heroCopiesCount);
    Bus().GetEvent<shop::OnGetHeroPartsRewardEvent>().Publish({&hero, reward.heroCopiesCount});
    return true;
  }
  // A hero not owned yet comes with the copies the tier promises.
  OpenHero(hero, std::max(reward.heroCopiesCount, 0));
  return true;
}

}  // namespace

void BattlePassRewardsPanel::OnGetRewardClick(const bool& isBattlePassReward) {
  StartCoroutine(WaitAndApplyReward(isBattlePassReward));
}

// The flag is taken by value because the coroutine outlives the event argument it came from. Every
// exit after busy is set must clear it, through EndClaim or by hand, or the track would ignore
// later taps.
engine::Routine BattlePassRewardsPanel::WaitAndApplyReward(bool isBattlePassReward) {
  bool& busy = claiming_[isBattlePassReward ? 1 : 0];
  BattlePass* pass = BattlePass::Get();
  // One claim per track at a time: a second tap during the wait grants nothing.
  if (busy || !pass) co_return;
  if (isBattlePassReward && !BattlePass::IsBattlePassActive()) {
    engine::Log::Warning("Battle pass: a premium claim without the premium is ignored");
    co_return;
  }
  busy = true;
  const int left = isBattlePassReward ? pass->GetBPRewardsCount() : pass->GetFreeRewardsCount();
  if (pass->IsLastTier() && left == 0) {
    // Raycasts are off for the wait so the panel takes no more taps; they must come back on after
    // it.
    canvasGroup_->set_blocksRaycasts(false);
    co_await engine::WaitForSeconds{kClaimWait};
    canvasGroup_->set_blocksRaycasts(true);
    ApplyBonusReward(isBattlePassReward);
    EndClaim(isBattlePassReward);
    co_return;
  }
  // Tiers are claimed strictly in order. With tier 1 claimed last, n is 2: it passes when 3 tiers
  // are reached (indices 0 to 2) and is refused when only 2 are.
  const int n = (isBattlePassReward ? BattlePass::GetBPRewardGetted() : BattlePass::GetFreeRewardGetted()) + 1;
  if (n >= std::max(pass->GetTirNumber(), 0) || n >= static_cast<int>(slots_.size()) || !slots_[n]) {
    engine::Log::Warning("Battle pass: tier " + std::to_string(n) + " is not reached; nothing is claimed");
    busy = false;
    co_return;
  }
  BattlePassRewardSlot& slot = *slots_[static_cast<std::size_t>(n)];
  // The slot looks claimed before the grant runs. If the grant fails, the stored index has not
  // moved, and the refresh in EndClaim makes the slot claimable again.
  if (isBattlePassReward) {
    slot.SetBPRewardAsGot();
  } else {
    slot.SetFreeRewardAsGot();
  }
  const BattlePassData* data = BattlePassData::Get();
  // Until the tutorial is passed, a free claim opens the tutorial chest at once, with no scroll or
  // wait, in place of the tier's own reward.
  if (!isBattlePassReward && !backend::TutorialManager::IsPassed() && data && OpenChest(data->tutorChest())) {
    BattlePass::SetFreeRewardState(n);
    EndClaim(false);
    co_return;
  }
  ScrollToClaimed(n, isBattlePassReward);
  co_await engine::WaitForSeconds{kClaimWait};
  if (isBattlePassReward) {
    ApplyBPReward(n);
  } else {
    ApplyFreeReward(n);
  }
  EndClaim(isBattlePassReward);
}

void BattlePassRewardsPanel::ScrollToClaimed(int tier, bool isBattlePassReward) {
  const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  // The premium side measures the screen standing, the free side lying.
  const float ratio = isBattlePassReward ? h / w : w / h;
  const float start = ratio >= 1.8f ? -332.0f : -SLOT_WIDTH;
  // Tiers 0 and 1 scroll to the start of the track, tier 2 to start, and tier 5 three slot widths
  // further left.
  const float to = tier < 2 ? 0.0f : start + static_cast<float>(tier - 2) * -SLOT_WIDTH;
  engine::UiTweens::AnchorPosX(*content_, to, kClaimScrollTime);
}

// The first filled kind wins, so a tier with both crystals and gold pays only the crystals. The
// state is stored last, after a successful grant.
void BattlePassRewardsPanel::ApplyBPReward(int tier) {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  const BPReward& reward = pass->GetReward(tier).battlepassReward;
  const BattlePassRewardSlot* slot = slots_[static_cast<std::size_t>(tier)].get();
  bool granted = true;
  if (reward.crystals > 0) {
    // This call credits the crystals, unlike gold, which the wallet adds on its event. A listener
    // that added them again on the event below would pay twice.
    shop::Crystals::AddEarned(reward.crystals, "battle_pass");
    Bus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, slot ? From(slot->bpRewardImage) : nullptr, kFlightSpread});
  } else if (reward.gold > 0) {
    FlyGold(reward.gold, slot ? From(slot->bpRewardImage) : nullptr);
  } else if (const core::Chest* chest = reward.GetChest()) {
    granted = OpenChests(chest);
  } else if (reward.items.itemsCount > 0) {
    granted = GrantItem(reward.items.GetItem(core::ItemsMap::Get()), reward.items.itemsCount);
  } else if (reward.isGoldItem) {
    granted = GrantItem(DrawGoldItem(), 1);
  } else if (reward.heroConfig) {
    granted = GrantHero(reward);
  } else {
    granted = false;
  }
  // An unknown reward stays claimable once the data is mended.
  if (!granted) {
    engine::Log::Error("Battle pass: premium tier " + std::to_string(tier) + " grants nothing; it is not claimed");
    return;
  }
  BattlePass::SetBPRewardState(tier);
}

// Follows the premium order but knows no gold item: a free reward of that kind alone ends in the
// error and stays unclaimed. A free hero is opened with 0 copies, owned or not.
void BattlePassRewardsPanel::ApplyFreeReward(int tier) {
  const BattlePass* pass = BattlePass::Get();
  const BattlePassData* data = BattlePassData::Get();
  if (!pass) return;
  bool granted = true;
  // The stored flag too: a veteran of the tour gets the tier's own reward in a later session.
  if (tier == 1 && !items::ItemUpgradeTutorial::isShowed() && !items::ItemUpgradeTutorial::IsShowed() && data && OpenChest(data->secondTutorChest())) {
    BattlePass::SetFreeRewardState(tier);
    return;
  }
  const BPReward& reward = pass->GetReward(tier).freeReward;
  const BattlePassRewardSlot* slot = slots_[static_cast<std::size_t>(tier)].get();
  if (reward.crystals > 0) {
    shop::Crystals::AddEarned(reward.crystals, "battle_pass");
    Bus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, slot ? From(slot->freeRewardImage) : nullptr, kFlightSpread});
  } else if (reward.gold > 0) {
    FlyGold(reward.gold, slot ? From(slot->freeRewardImage) : nullptr);
  } else if (const core::Chest* chest = reward.GetChest()) {
    granted = OpenChests(chest);
  } else if (reward.items.itemsCount > 0) {
    granted = GrantItem(reward.items.GetItem(core::ItemsMap::Get()), reward.items.itemsCount);
  } else if (reward.heroConfig) {
    OpenHero(*reward.heroConfig, 0);
  } else {
    granted = false;
  }
  if (!granted) {
    engine::Log::Error("Battle pass: free tier " + std::to_string(tier) + " grants nothing; it is not claimed");
    return;
  }
  BattlePass::SetFreeRewardState(tier);
}

// One tap opens one chest and takes one off the counter, so 3 waiting become 2. A bonus without a
// chest leaves the counter as it was.
void BattlePassRewardsPanel::ApplyBonusReward(bool isBattlePassReward) {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  // No bonus waiting: a tap must not open a free chest.
  const int count = isBattlePassReward ? BattlePass::GetBonusRewardCount() : BattlePass::GetBonusFreeRewardCount();
  if (count < 1) return;
  const BPRewardContent& bonus = pass->GetBonusReward();
  if (!OpenChests((isBattlePassReward ? bonus.battlepassReward : bonus.freeReward).GetChest())) {
    engine::Log::Error("Battle pass: the bonus tier has no chest; nothing is claimed");
    return;
  }
  if (isBattlePassReward) {
    BattlePass::ReduceBonusRewardCount();
  } else {
    BattlePass::ReduceBonusFreeRewardCount();
  }
}

void BattlePassRewardsPanel::EndClaim(bool isBattlePassReward) {
  claiming_[isBattlePassReward ? 1 : 0] = false;
  if (BattlePassButton* button = BattlePassButton::Get()) button->UpdateButtonUI();
  UpdateSlots();
  const BattlePass* pass = BattlePass::Get();
  // An explorer pass ends at its last tier once all free rewards are taken. Without the premium
  // that is enough; with it, the premium rewards must be taken too. Publishing stays last because
  // the complete event makes this panel destroy its slots.
  if (!pass || !BattlePass::IsExplorerPass() || !pass->IsLastTier() || !pass->IsAllFreeRewardsGetted()) return;
  if (!BattlePass::IsBattlePassActive()) {
    Bus().GetEvent<OnExplorerPassFinishedEvent>().Publish();
  } else if (pass->IsAllBattlePAssRewardGetted()) {
    Bus().GetEvent<OnExplorerPassCompleteEvent>().Publish();
  }
}

}  // namespace progression
