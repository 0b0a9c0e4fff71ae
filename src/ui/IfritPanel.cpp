/*
 * Opens a panel of item offers when an ifrit appears or is interacted with. Offers are drawn on
 * the first meeting and stored for that ifrit, and chosedPacks_ points at the stored list of the
 * one last met. A purchase removes the pack from that list and hides its slot; an emptied list
 * closes the panel. Show and Hide announce their start and end events only when the window's
 * animation is done, or at once without one.
 */
#include "src/ui/IfritPanel.h"

#include <tuple>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/IfritEvents.h"
#include "src/items/Items.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/player/health/Health.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/TopPanel.h"
#include "src/ui/npc/IfritOffers.h"
#include "src/ui/npc/IfritPanelAnimation.h"
#include "src/ui/npc/IfritSlot.h"
#include "src/ui/npc/NpcPanelPass.h"

namespace ui {

void IfritPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &IfritPanel::canvasGroup_);
  t.Widget("Window", &IfritPanel::windowAnimation_);
  t.Click("Window/CloseButton", &IfritPanel::Hide);
  t.Widget("Window/Slots/Slot1", &IfritPanel::slot1_);
  t.Widget("Window/Slots/Slot2", &IfritPanel::slot2_);
}

void IfritPanel::Awake() {
  subs_.Add<dungeon::IfritInteractEvent>(this, &IfritPanel::OnIfritInteract);
  subs_.Add<dungeon::IfritAppearEvent>(this, &IfritPanel::OnIfritInteract);
  subs_.Add<items::OnIfritOfferBuyEvent>(this, &IfritPanel::OnOfferBuy);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (IfritPanelAnimation* animation = windowAnimation_.get()) animation->SetCanvasGroup(canvasGroup_.get());
}

void IfritPanel::OnDestroy() { subs_.Clear(); }

std::vector<items::OfferItemsPack> IfritPanel::GenerateItems() {
  IfritOfferInputs inputs;
  // Only the item and its slot matter to the draw; entries without an item are skipped.
  for (const auto& [item, level, slot, id] : items::Items::GetAllItems()) {
    std::ignore = level;
    std::ignore = id;
    if (item) inputs.owned.emplace_back(item, slot);
  }
  inputs.unlocked = core::ItemsMap::Get().GetAllUnlockedItems();
  inputs.worldNumber = core::WorldsData::GetWorldNumber();
  inputs.canShowAds = NpcCanShowAds();
  return DrawIfritOffers(IfritOfferRules::Get(), inputs);
}

void IfritPanel::OnIfritInteract(dungeon::Ifrit* const& ifrit) {
  // isOpen_ stays set until the hide animation ends, so a new interaction during it is ignored as
  // well.
  if (!ifrit || isOpen_) return;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const player::Health* health = hero ? hero->GetComponent<player::Health>() : nullptr;
  // Only a hero known to be dead blocks the panel; a missing hero or Health component does not.
  if (health && health->isDead()) return;
  auto found = ifritsOffers_.find(ifrit);
  // Drawn once per ifrit, so closing and reopening the panel cannot reroll the offers.
  if (found == ifritsOffers_.end()) found = ifritsOffers_.emplace(ifrit, GenerateItems()).first;
  // Points into the stored list, not at a copy, so packs removed by OnOfferBuy are still gone at
  // the next visit.
  chosedPacks_ = &found->second;
  // An ifrit whose offers are all bought, or whose draw gave none, does not open the panel.
  if (chosedPacks_->empty()) return;
  IfritSlot* slots[] = {slot1_.get(), slot2_.get()};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!slots[i]) continue;
    // With one pack left, slot 0 is shown and slot 1 hidden. Showing must be set each time, since
    // a purchase may have hidden the slot earlier.
    const bool shown = i < chosedPacks_->size();
    slots[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    slots[i]->SetItemsPack((*chosedPacks_)[i]);
    slots[i]->UpdateUI();
  }
  Show();
}

void IfritPanel::OnOfferBuy(const items::OfferItemsPack& pack) {
  if (!chosedPacks_) return;
  auto same = [&](const items::OfferItemsPack& held) {
    // Packs are matched by value: item, ad reward flag and count must all agree.
    return held.item == pack.item && held.isADSReward == pack.isADSReward && held.count == pack.count;
  };
  for (IfritSlot* slot : {slot1_.get(), slot2_.get()}) {
    if (slot && slot->GetPack() && same(*slot->GetPack())) {
      slot->gameObject().SetActive(false);
      break;
    }
  }
  for (auto it = chosedPacks_->begin(); it != chosedPacks_->end(); ++it) {
    if (same(*it)) {
      // Erasing invalidates the iterator, so the loop has to stop here; it also means one purchase
      // takes one entry even if two packs are equal.
      chosedPacks_->erase(it);
      break;
    }
  }
  if (chosedPacks_->empty()) Hide();
}

void IfritPanel::Show() {
  if (isOpen_) return;
  // Set before the event goes out, so a listener that triggers another interaction finds the panel
  // already open.
  isOpen_ = true;
  core::GlobalEventManager::Get().GetEvent<OnIfritPanelOpenEvent>().Publish();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
  auto opened = [] {
    // Published after the appearing animation, whereas OnIfritPanelOpenEvent goes out before it
    // starts.
    core::GlobalEventManager::Get().GetEvent<OnIfritInteractStartEvent>().Publish();
    if (TopPanel* top = engine::Singleton<TopPanel>::Get()) top->Show();
  };
  if (IfritPanelAnimation* animation = windowAnimation_.get()) {
    animation->PlayAppearAnimation(opened);
  } else {
    opened();
  }
}

void IfritPanel::Hide() {
  if (!isOpen_) return;
  // The hold ends even when the panel goes with the scene before its animation has.
  auto closed = [self = engine::Ref<IfritPanel>(this)] {
    if (IfritPanel* panel = self.get()) {
      // Only now can the panel open again. Clearing this when the hiding starts would let a new
      // Show run while the old animation still has to hide the group.
      panel->isOpen_ = false;
      if (engine::CanvasGroup* group = panel->canvasGroup_.get()) group->SetShown(false);
    }
    // Outside the check above on purpose: listeners waiting for the end must hear it whether or
    // not the panel still exists.
    core::GlobalEventManager::Get().GetEvent<OnIfritInteractEndEvent>().Publish();
    if (TopPanel* top = engine::Singleton<TopPanel>::Get()) top->Hide();
  };
  if (IfritPanelAnimation* animation = windowAnimation_.get()) {
    animation->PlayHideAnimation(closed);
  } else {
    closed();
  }
}

}  // namespace ui
