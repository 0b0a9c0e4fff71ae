/*
 * Builds the reward track as a horizontal row of slots and keeps it in step with the pass. The
 * first data update creates one slot per tier, plus a bonus slot and a blank closing one unless it
 * is an explorer pass; later updates, an activation and finished claims restyle the same slots.
 * Each refresh reads the state anew from BattlePass and compares tier indices with the reached
 * count and with the last claimed index of each side. The order of slots_ is the tier order, on
 * which highlighting and the search for a claimable slot rely. Completing the explorer pass
 * empties the track, so the next data update builds a new one.
 */
#include "src/progression/BattlePassRewardsPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BPTirSkipGlow.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/BattlePassRewardSlot.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/ScrollClip.h"

namespace progression {
namespace {

constexpr float kFirstStripWidth = 530;
constexpr float kLastStripWidth = 221;
constexpr float kScrollTime = 0.2f;

// Accepts an empty Ref, so a widget that is not there is passed over.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// Tiers reached; -1 (no update yet) reads as none.
int Reached(const BattlePass& pass) { return std::max(pass.GetTirNumber(), 0); }

}  // namespace

void BattlePassRewardsPanel::BindWidgets(engine::WidgetTable& t) {
  using P = BattlePassRewardsPanel;
  t.Widget("", &P::body_);
  t.Widget("", &P::canvasGroup_);
  t.Widget("scroll", &P::maskRectTransform_);
  t.Widget("scroll/content", &P::content_);
  t.Widget("currentRewardButton", &P::currentRewardButton_);
  t.Widget("currentRewardButton/number", &P::curRewardNumber_);
  t.Click("currentRewardButton", &P::MoveToCurProgress);
  t.Widget("uniqueRewardButton", &P::uniqueRewardButton_);
  t.Widget("uniqueRewardButton/image", &P::buttonRewardImage_);
  t.Click("uniqueRewardButton", &P::MoveToHeroReward);
}

BattlePassRewardsPanel* BattlePassRewardsPanel::Get() { return engine::Singleton<BattlePassRewardsPanel>::Get(); }

// The widgets must be bound before this runs: the mask and the content are dereferenced unchecked.
// The ScrollRect sits on the mask and moves the content sideways only.
void BattlePassRewardsPanel::Awake() {
  scrollRect_ = &maskRectTransform_->gameObject().AddComponent<engine::ScrollRect>();
  scrollRect_->set_content(content_.get());
  scrollRect_->set_vertical(false);
  scrollRect_->gameObject().AddComponent<ui::ScrollClip>();
  SetShown(currentRewardButton_, false);
  SetShown(uniqueRewardButton_, false);
  subs_.Add<OnBattlePassDataUpdatedEvent>(this, &BattlePassRewardsPanel::OnDataUpdated);
  subs_.Add<OnBattlePassActivateEvent>(this, &BattlePassRewardsPanel::OnActivate);
  subs_.Add<OnExplorerPassCompleteEvent>(this, &BattlePassRewardsPanel::OnExplorerPassComplete);
  subs_.Add<OnOpenBattlePassPanelClickEvent>(this, &BattlePassRewardsPanel::MoveToCurProgress);
  subs_.Add<OnBattlePassRewardsTabClickEvent>(this, &BattlePassRewardsPanel::MoveToCurProgress);
  subs_.Add<OnBattlePassUniqueRewardClickEvent>(this, &BattlePassRewardsPanel::MoveToHeroReward);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &BattlePassRewardsPanel::OnLanguageChange);
  subs_.Add<OnGetBattlePassRewarClick>(this, &BattlePassRewardsPanel::OnGetRewardClick);
  // The pass may have updated before the menu built the window.
  if (const BattlePass* pass = BattlePass::Get(); pass && pass->GetTirNumber() >= 0) OnDataUpdated();
}

void BattlePassRewardsPanel::Start() {
  const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(engine::Screen::width(), 1));
  // The base offset for MoveTo and LateUpdate, chosen by how tall the screen is: 2400 by 1080
  // gives 2.22 and so -332, while 1920 by 1080 gives 1.78 and so one slot width.
  startPos_ = ratio >= 1.8f ? -332.0f : -SLOT_WIDTH;
  FitToBody();
}

// The slots keep their authored size; the whole track is scaled to the body it was placed in.
void BattlePassRewardsPanel::FitToBody() {
  const engine::RectTransform* parent = body_->parentRect();
  const float height = parent ? parent->height() : 0;
  // A parent without height would give a scale of 0 and a division by it below.
  if (height <= 0) return;
  const float scale = height / kDesignHeight;
  body_->transform().set_localScale(engine::Vector3(scale, scale, 1));
  // Makes up for the scale when the anchors stretch with the parent. At scale 0.8 the delta is
  // 0.25 of the parent's size, so the body is 1.25 times as large and is drawn at exactly the
  // parent's size.
  body_->set_sizeDelta(parent->rect().size() * (1 / scale - 1));
}

// The subscriptions call back into this object, so they must not outlive it.
void BattlePassRewardsPanel::OnDestroy() { subs_.Clear(); }

void BattlePassRewardsPanel::Show() { canvasGroup_->SetShown(true); }

void BattlePassRewardsPanel::Hide() { canvasGroup_->SetShown(false); }

// An empty slots_ means that no track stands yet; this is what lets a track be built again after
// OnExplorerPassComplete.
void BattlePassRewardsPanel::OnDataUpdated() {
  if (slots_.empty()) {
    Build();
  } else {
    UpdateSlots();
  }
}

// The argument is not needed, as UpdateSlots asks BattlePass itself whether the premium is active.
void BattlePassRewardsPanel::OnActivate(const bool&) { UpdateSlots(); }

void BattlePassRewardsPanel::OnLanguageChange() {
  for (const auto& slot : slots_) {
    if (slot) slot->OnLanguageChange();
  }
  // The bonus slot is not part of slots_, so the loop above does not reach it.
  if (bonusSlot_) bonusSlot_->OnLanguageChange();
}

// The position comes from the sizes of slots_ and extras_, so the caller must store each new slot
// in one of them before adding the next, or two would overlap. With 30 tiers the bonus gets index
// 30, starts at 30 slot widths and stretches the content to 31.
BattlePassRewardSlot* BattlePassRewardsPanel::AddSlot(const char* layout) {
  engine::GameObject* go = engine::Layouts::Instantiate(layout, content_.get());
  BattlePassRewardSlot* slot = go ? go->GetComponent<BattlePassRewardSlot>() : nullptr;
  if (!slot) {
    engine::Log::Error(std::string("Battle pass track: the layout \"") + layout + "\" gives no slot");
    if (go) engine::Destroy(*go);
    return nullptr;
  }
  // Laid out by hand: slot i starts at i slot widths, so the scroll targets are exact.
  auto& rect = static_cast<engine::RectTransform&>(go->transform());
  const int index = static_cast<int>(slots_.size() + extras_.size());
  rect.set_anchoredPosition({static_cast<float>(index) * SLOT_WIDTH, rect.anchoredPosition().y});
  content_->SetSizeWithCurrentAnchors(0, static_cast<float>(index + 1) * SLOT_WIDTH);
  return slot;
}

// Tiers are added in order, and the bonus slot last, since both its position and its number follow
// from the count of tiers.
void BattlePassRewardsPanel::Build() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  const std::vector<BPRewardContent>& tiers = pass->GetRewards();
  const int n = Reached(*pass);
  const bool tutorial = !backend::TutorialManager::IsPassed();
  const BattlePassData* data = BattlePassData::Get();
  for (std::size_t k = 0; k < tiers.size(); ++k) {
    const int i = static_cast<int>(k);
    const BPRewardContent& tier = tiers[k];
    // The shortcut button shows one hero; if several tiers qualify, the last one sets both the
    // icon and the scroll target.
    if (tier.battlepassReward.heroConfig && !tier.battlepassReward.buttonIcon.empty()) {
      heroRewardNumber_ = i;
      if (buttonRewardImage_) {
        buttonRewardImage_->set_sprite(tier.battlepassReward.buttonIcon);
        buttonRewardImage_->SetNativeSize();
      }
    }
    BattlePassRewardSlot* slot = AddSlot(kSlotLayout);
    if (!slot) return;
    slots_.emplace_back(slot);
    slot->gameObject().set_name("tier" + std::to_string(i));
    slot->SetNumber(i);
    // The first tier is tested before the last, so a track of a single tier gets the first strip.
    if (i == 0) {
      slot->SetStripWidth(kFirstStripWidth, false);
    } else if (k + 1 == tiers.size()) {
      slot->SetStripWidth(kLastStripWidth, true);
    }
    // With n tiers reached, indices below n are done and index n is the one in progress. At n = 3,
    // tiers 0 to 2 turn gold and tier 3 offers the skip with its price.
    SetShown(slot->goldBg, i < n);
    SetShown(slot->progressBarGo, i < n);
    SetShown(slot->skipProgressButton, i == n);
    if (i == n) slot->SetSkipPrice(pass->GetNextTirProgressPercent(), pass->GetPassTirPrice());
    slot->StartCoroutine(slot->WaitAndUpdateGlow());
    if (tutorial) {
      SetShown(i == 0 ? slot->tutorRewardPanel : slot->tutorPanel, true);
      if (i == 0) slot->SetFreeHighlight(true);
    }
    SetShown(slot->skipTirButtonArrow, false);
    // During the tutorial the first slot shows the tutorial chest, which is what a free claim
    // opens then. An unknown chest falls back to the tier's own reward.
    const core::Chest* tutorChest =
        tutorial && i == 0 && data ? core::Chest::Get(data->tutorChest()) : nullptr;
    if (tutorChest) {
      slot->SetChestFreeReward(*tutorChest);
    } else {
      SetReward(*slot, tier);
    }
  }
  UpdateSideStates();
  if (!BattlePass::IsExplorerPass()) AddBonusSlot();
  SetShown(uniqueRewardButton_, heroRewardNumber_ != -1);
  if (pass->IsLastTier()) {
    if (BPTirSkipGlow* glow = BPTirSkipGlow::Get()) glow->Hide();
  }
}

// Each side shows the first kind that is filled, crystals before gold before chest. A side with no
// known kind is logged and not set. The slot's number must be set beforehand, as the log message
// names it.
void BattlePassRewardsPanel::SetReward(BattlePassRewardSlot& slot, const BPRewardContent& tier) const {
  const BattlePassData* data = BattlePassData::Get();
  const BPReward& free = tier.freeReward;
  if (free.crystals > 0) {
    slot.SetCrystalsFreeReward(free.crystals);
  } else if (free.gold > 0) {
    slot.SetGoldFreeReward(free.gold);
  } else if (const core::Chest* chest = free.GetChest()) {
    slot.SetChestFreeReward(*chest);
  } else if (free.heroConfig) {
    slot.SetHeroFreeReward(free);
  } else if (free.items.itemsCount > 0 && data) {
    // The item's own icon is used when the reward links an item; otherwise the data picks one for
    // the reward.
    slot.SetItemFreeReward(free.items.item ? free.items.item->icon : data->GetItemsIcon(free.items));
  } else {
    engine::Log::Error("Battle pass track: tier " + std::to_string(slot.number) + " has a free reward of no known kind");
  }
  const BPReward& premium = tier.battlepassReward;
  if (premium.crystals > 0) {
    slot.SetCrystalsBPReward(premium.crystals);
  } else if (premium.gold > 0) {
    slot.SetGoldBPReward(premium.gold);
  } else if (const core::Chest* chest = premium.GetChest()) {
    slot.SetChestBPReward(*chest);
  } else if (premium.isUnique) {
    slot.SetUniqueReward(premium);
  } else if (premium.items.itemsCount > 0 && data) {
    slot.SetItemBPReward(premium.items.item ? premium.items.item->icon : data->GetItemsIcon(premium.items));
  } else {
    engine::Log::Error("Battle pass track: tier " + std::to_string(slot.number) +
                       " has a premium reward of no known kind");
  }
}

// Claimable means reached and past the last claimed index. With 5 tiers reached and tier 2 claimed
// last, tiers 3 and 4 are claimable, only 3 is highlighted, 0 to 2 show as taken, and from 5 on
// the mark is cleared.
void BattlePassRewardsPanel::UpdateSideStates() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  const int n = Reached(*pass);
  const int f = BattlePass::GetFreeRewardGetted();
  const int p = BattlePass::GetBPRewardGetted();
  const bool owned = BattlePass::IsBattlePassActive();
  bool firstFree = true;
  bool firstBP = true;
  for (const auto& ref : slots_) {
    BattlePassRewardSlot* slot = ref.get();
    if (!slot) continue;
    const int i = slot->number;
    // Only the first claimable side of each track pulses and glows.
    if (i < n && i > f) {
      slot->SetFreeRewardAsCanGet();
      slot->SetFreeHighlight(firstFree);
      firstFree = false;
    } else {
      slot->ClearFreeCanGet();
      slot->SetFreeHighlight(false);
      if (i <= f) slot->SetFreeRewardAsGot();
    }
    if (i < n && i > p) {
      slot->SetBPRewardAsCanGet();
      // Premium rewards are marked claimable even without the premium, but the highlight waits
      // until it is owned.
      slot->SetBPHighlight(firstBP && owned);
      firstBP = false;
    } else {
      slot->ClearBPCanGet();
      slot->SetBPHighlight(false);
      if (i <= p) slot->SetBPRewardAsGot();
    }
  }
}

// Restyles the existing slots and creates none, so before Build it changes no slot. The slots' own
// number is used as the tier index.
void BattlePassRewardsPanel::UpdateSlots() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  const int n = Reached(*pass);
  const bool last = pass->IsLastTier();
  const bool owned = BattlePass::IsBattlePassActive();
  for (const auto& ref : slots_) {
    BattlePassRewardSlot* slot = ref.get();
    if (!slot) continue;
    const int i = slot->number;
    if (owned) SetShown(slot->locker, false);
    SetShown(slot->goldBg, i < n);
    // On the last tier every progress bar is filled in and no slot offers a skip, because there is
    // no next tier to buy.
    SetShown(slot->progressBarGo, i < n || last);
    SetShown(slot->skipProgressButton, i == n && !last);
    if (i == n && !last) slot->SetSkipPrice(pass->GetNextTirProgressPercent(), pass->GetPassTirPrice());
    slot->UpdateGlow();
  }
  UpdateSideStates();
  if (last) {
    if (BPTirSkipGlow* glow = BPTirSkipGlow::Get()) glow->Hide();
  }
  if (!BattlePass::IsExplorerPass()) UpdateBonusSlot();
}

void BattlePassRewardsPanel::AddBonusSlot() {
  const BattlePass* pass = BattlePass::Get();
  BattlePassRewardSlot* bonus = AddSlot(kBonusSlotLayout);
  if (!pass || !bonus) return;
  bonusSlot_ = bonus;
  // Kept in extras_ rather than slots_, so the tier loops leave the bonus alone while AddSlot
  // still counts it and the teardown still destroys it.
  extras_.emplace_back(&bonus->gameObject());
  SetShown(bonus->bonus, true);
  // One past the last tier index: with 30 tiers, numbered 0 to 29, the bonus is 30.
  bonus->number = static_cast<int>(slots_.size());
  bonus->isBonusSlot = true;
  SetShown(bonus->goldBg, false);
  SetShown(bonus->progressBarGo, false);
  SetShown(bonus->skipProgressButton, false);
  SetShown(bonus->progressPanel, false);
  bonus->StartCoroutine(bonus->WaitAndUpdateGlow());
  SetReward(*bonus, pass->GetBonusReward());
  UpdateBonusSlot();
  // An emptied slot that adds one more slot width of content after the bonus.
  if (BattlePassRewardSlot* blank = AddSlot(kSlotLayout)) {
    extras_.emplace_back(&blank->gameObject());
    blank->gameObject().set_name("closing");
    blank->HideAll();
  }
}

// The two sides have separate counters and are reset separately when theirs is at zero.
void BattlePassRewardsPanel::UpdateBonusSlot() {
  BattlePassRewardSlot* bonus = bonusSlot_.get();
  if (!bonus) return;
  bonus->gameObject().SetActive(true);
  const int freeCount = BattlePass::GetBonusFreeRewardCount();
  SetShown(bonus->freeBonusCounterPanel, freeCount > 0);
  if (freeCount > 0) {
    bonus->SetFreeRewardAsCanGet();
    if (bonus->freeBonusCounter) bonus->freeBonusCounter->set_text(std::to_string(freeCount));
  } else {
    bonus->ResetFreeSlot();
  }
  bonus->SetFreeHighlight(freeCount > 0);
  const int count = BattlePass::GetBonusRewardCount();
  const bool owned = BattlePass::IsBattlePassActive();
  SetShown(bonus->bonusCounterPanel, count > 0);
  if (count > 0) {
    if (bonus->bonusCounter) bonus->bonusCounter->set_text(std::to_string(count));
    // Without the premium the counter still shows what has piled up, but the reward is neither
    // claimable nor highlighted.
    if (owned) {
      SetShown(bonus->locker, false);
      bonus->SetBPRewardAsCanGet();
    }
  } else {
    bonus->ResetBPSlot();
  }
  bonus->SetBPHighlight(count > 0 && owned);
}

void BattlePassRewardsPanel::MoveToCurProgress() {
  // The reached count doubles as the index of the tier in progress, so the track moves to the
  // first tier not yet reached.
  if (const BattlePass* pass = BattlePass::Get()) MoveTo(Reached(*pass));
}

void BattlePassRewardsPanel::MoveToHeroReward() { MoveTo(heroRewardNumber_); }

// Scrolling is switched off during the move so that a drag does not fight the tween. Tiers up to
// 2, and the -1 of a track without a hero, go to the start. With startPos_ at one slot width to
// the left, tier 5 lands at -1 - 2 - 0.5 = -3.5 slot widths.
void BattlePassRewardsPanel::MoveTo(int tier) {
  scrollRect_->set_enabled(false);
  if (tier > 2) {
    const float to = startPos_ + static_cast<float>(tier - 3) * -SLOT_WIDTH - SLOT_WIDTH / 2;
    // The callback holds its own Ref and tests it, since the scroll may be gone by the time the
    // tween ends.
    engine::Ref<engine::ScrollRect> scroll = scrollRect_;
    engine::UiTweens::AnchorPosX(*content_, to, kScrollTime)->OnComplete([scroll] {
      if (scroll) scroll->set_enabled(true);
    });
  } else {
    engine::UiTweens::AnchorPosX(*content_, 0, kScrollTime);
    scrollRect_->set_enabled(true);
  }
}

void BattlePassRewardsPanel::OnExplorerPassComplete() {
  for (const auto& slot : slots_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  for (const auto& go : extras_) {
    if (go) engine::Destroy(*go);
  }
  // Both lists must be emptied: slots_ so that the next data update builds again, extras_ so that
  // the new slots are placed from index 0.
  slots_.clear();
  extras_.clear();
  bonusSlot_ = nullptr;
  heroRewardNumber_ = -1;
  content_->SetSizeWithCurrentAnchors(0, 0);
}

void BattlePassRewardsPanel::LateUpdate() {
  const BattlePass* pass = BattlePass::Get();
  // Neither shortcut shows without a pass or before the tutorial is passed.
  if (!pass || !backend::TutorialManager::IsPassed()) {
    SetShown(currentRewardButton_, false);
    SetShown(uniqueRewardButton_, false);
    return;
  }
  const float x = content_->anchoredPosition().x;
  const float w = maskRectTransform_->width();
  const int n = Reached(*pass);
  // The content's x falls as the player scrolls towards later tiers. The button appears once x is
  // more than half a view beyond the spot MoveTo(n) scrolls to, for n above 2: with 5 reached and
  // startPos_ at -1 slot width, below -3.5 slot widths minus w / 2.
  const bool farCurrent = x < startPos_ + static_cast<float>(std::max(n - 1, 0) - 2) * -SLOT_WIDTH - SLOT_WIDTH / 2 - w / 2;
  SetShown(currentRewardButton_, farCurrent);
  if (farCurrent && curRewardNumber_) curRewardNumber_->set_text(std::to_string(n));
  if (heroRewardNumber_ != -1) {
    // The opposite case: the hero button shows while the track is still well short of the hero's
    // tier, and goes once x drops below this bound.
    SetShown(uniqueRewardButton_, x >= startPos_ + static_cast<float>(heroRewardNumber_ - 2) * -SLOT_WIDTH -
                                           SLOT_WIDTH / 2 + w / 2);
  }
}

// Slots are searched in tier order, so the lowest claimable tier is found first. The bonus slot is
// not searched, and null means that no tier's free reward is waiting.
engine::Transform* BattlePassRewardsPanel::GetFirstCanGetSlot() {
  for (const auto& slot : slots_) {
    if (slot && slot->canGetFreeReward) return &slot->transform();
  }
  return nullptr;
}

}  // namespace progression
