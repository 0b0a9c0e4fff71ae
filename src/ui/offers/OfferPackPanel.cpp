/*
 * Fills one pack's view from its data and switches its buttons and lock. Awake looks up the reward
 * slots once, and the later calls work on those stored references, passing over parts the layout
 * lacks. SetPack has to come before SetState, because SetState picks the free or the buy button by
 * the flag SetPack stored. Both buttons end in the same onTake.
 */
#include "src/ui/offers/OfferPackPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/offers/OfferPacks.h"

namespace ui {
namespace {

const char* Sprite(core::RewardType type) {
  switch (type) {
    case core::RewardType::gold:
      return "GoldPile";
    case core::RewardType::crystals:
      return "CrystalsPile";
    case core::RewardType::ingots:
      return "IngotsPile";
    default:
      return "ChestIcon";
  }
}

void SetPressable(engine::GameObject* button, bool pressable) {
  if (!button) return;
  if (auto* press = button->GetComponent<engine::Button>()) press->set_interactable(pressable);
}

}  // namespace

void OfferPackPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("rewards", &OfferPackPanel::rewards_);
  t.Widget("buyButton", &OfferPackPanel::buyButton_);
  t.Widget("buyButton/price", &OfferPackPanel::price_);
  t.Widget("freeButton", &OfferPackPanel::freeButton_);
  t.Widget("locker", &OfferPackPanel::locker_);
  t.Click("buyButton", &OfferPackPanel::OnButtonClick);
  t.Click("freeButton", &OfferPackPanel::OnButtonClick);
}

// The slots are the layout's reward0..reward3 under rewards, each with its icon and count.
void OfferPackPanel::Awake() {
  // A missing slot leaves its entries null and the search goes on, so reward2 is still found
  // without reward1.
  for (std::size_t i = 0; i < kSlots && rewards_; ++i) {
    engine::Transform* slot = rewards_->Find("reward" + std::to_string(i));
    if (!slot) continue;
    slots_[i] = &slot->gameObject();
    if (engine::Transform* icon = slot->Find("icon")) icons_[i] = icon->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* count = slot->Find("count")) counts_[i] = count->gameObject().GetComponent<engine::Text>();
  }
}

void OfferPackPanel::SetPack(const offers::OfferPack& pack) {
  isFree_ = pack.isFree;
  for (std::size_t i = 0; i < kSlots; ++i) {
    // With two rewards, slots 0 and 1 are shown and 2 and 3 hidden; a reward past kSlots gets no
    // slot.
    const bool shown = i < pack.rewards.size();
    if (slots_[i]) slots_[i]->SetActive(shown);
    if (!shown) continue;
    if (icons_[i]) icons_[i]->set_sprite(Sprite(pack.rewards[i].rewardType));
    if (counts_[i]) counts_[i]->set_text("<size=25>x</size>" + std::to_string(pack.rewards[i].count));
  }
  if (price_) price_->set_text(pack.isFree ? std::string() : "$" + shop::GetPrice(pack.price));
}

void OfferPackPanel::SetState(bool taken, bool locked) {
  // Taken wins over locked: the lock goes away even if both are true.
  if (taken) {
    HideButtons();
    if (locker_) locker_->SetActive(false);
    return;
  }
  engine::GameObject* shown = isFree_ ? freeButton_.get() : buyButton_.get();
  engine::GameObject* hidden = isFree_ ? buyButton_.get() : freeButton_.get();
  if (shown) shown->SetActive(true);
  if (hidden) hidden->SetActive(false);
  // Set both ways on each call, so a pack that was locked becomes pressable again once it is
  // unlocked.
  SetPressable(shown, !locked);
  if (locker_) locker_->SetActive(locked);
}

void OfferPackPanel::HideButtons() {
  if (buyButton_) buyButton_->SetActive(false);
  if (freeButton_) freeButton_->SetActive(false);
}

std::vector<engine::Ref<engine::Transform>> OfferPackPanel::Points() const {
  std::vector<engine::Ref<engine::Transform>> points;
  // A missing slot still adds a null entry, which keeps point i matched to reward i;
  // OfferRewardsAnimation::Play uses its fallback for a null one.
  for (const engine::Ref<engine::GameObject>& slot : slots_) points.emplace_back(slot ? &slot->transform() : nullptr);
  return points;
}

void OfferPackPanel::OnButtonClick() {
  if (onTake) onTake();
}

}  // namespace ui
