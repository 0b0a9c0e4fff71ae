/*
 * Fills the packs tab with one slot per configured pack and routes later changes to the right
 * slot. Set has to run first: it rebuilds packs_, where the index is the pack number, and
 * remembers the advert slot in adsPack_. Calls that take a pack number go through Pack, which
 * checks the range, while the advert calls use adsPack_ and do nothing without one. The tab's
 * select and deselect events show and hide the content.
 */
#include "src/eventmodes/miner/PacksWindow.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/PickaxesData.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/eventmodes/miner/RewardsPackSlot.h"
#include "src/ui/widgets/Tab.h"

namespace eventmodes::miner {

void PacksWindow::BindWidgets(engine::WidgetTable& t) {
  using P = PacksWindow;
  t.Widget("content", &P::content_);
  t.Widget("content/slotsContent", &P::slotsContent_);
}

void PacksWindow::SetTab(ui::Tab& tab) {
  tab_ = engine::Ref<ui::Tab>(tab);
  engine::Ref<PacksWindow> self(*this);
  // The handlers are held by the tab, so they capture a Ref to this page and test it before use.
  tab.onTabSelected().Subscribe([self] {
    if (self) self->Show();
  });
  tab.onTabDeselected().Subscribe([self] {
    if (self) self->Hide();
  });
}

void PacksWindow::Set(const PacksData& data, std::function<void(int)> onPurchase) {
  // The old slots and both kinds of reference to them go before the config is checked, so a null
  // config leaves an empty tab rather than the former packs.
  for (const engine::Ref<RewardsPackSlot>& slot : packs_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  packs_.clear();
  adsPack_.reset();
  if (!data.config) return;
  const std::vector<RewardsPack>& configured = data.config->packs;
  for (std::size_t i = 0; i < configured.size(); ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(RewardsPackSlot::kLayout, slotsContent_.get());
    RewardsPackSlot* slot = made ? made->GetComponent<RewardsPackSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error(std::string("PacksWindow: no ") + RewardsPackSlot::kLayout + " layout with its slot");
      // Stopping here keeps index and pack number equal. If pack 2 fails, packs_ holds 0 and 1,
      // and Pack(2) logs and returns null; skipping it would put pack 3 at index 2.
      return;
    }
    const int number = static_cast<int>(i);
    // onPurchase is passed without std::move because each following slot needs it too.
    slot->Set(number, configured[i], onPurchase);
    // The advert slot is kept apart and is not looked up among the purchased packs. With several
    // advert packs, the last one becomes adsPack_.
    if (RewardsPackSlot::IsAdsPack(configured[i])) {
      adsPack_ = engine::Ref<RewardsPackSlot>(*slot);
    } else if (data.IsPackPurchased(number)) {
      slot->SetPurchased();
    }
    packs_.emplace_back(*slot);
  }
}

void PacksWindow::ActivateAdsPack() {
  if (adsPack_) adsPack_->ShowAdsButton();
}

void PacksWindow::DisableAdsPack() {
  if (adsPack_) adsPack_->ShowAdsTimer();
}

void PacksWindow::UpdateTimer(engine::TimeSpan remaining) {
  if (!adsPack_) return;
  adsPack_->UpdateTimer(core::TimeManager::GetTimeRemainTextColor(remaining, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

RewardsPackSlot* PacksWindow::Pack(int packNumber) const {
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  if (packNumber < 0 || packNumber >= static_cast<int>(packs_.size())) {
    engine::Log::Error("PacksWindow: no pack " + std::to_string(packNumber));
    return nullptr;
  }
  return packs_[static_cast<std::size_t>(packNumber)].get();
}

void PacksWindow::PlayPackRewardsAnimation(int packNumber, std::vector<shop::RewardData> granted) {
  if (RewardsPackSlot* slot = Pack(packNumber)) slot->PlayRewardsAnimation(std::move(granted));
}

engine::Vector3 PacksWindow::GetPickaxesSlotPosition(int packNumber) const {
  const RewardsPackSlot* slot = Pack(packNumber);
  return slot ? slot->GetPickaxesSlotPosition() : engine::Vector3{};
}

// An advert pack is never bought: its button and countdown follow its views alone.
void PacksWindow::SetPackPurchased(int packNumber) {
  RewardsPackSlot* slot = Pack(packNumber);
  // Without an advert pack adsPack_.get() is null, which a found slot never equals, so the
  // purchase is still marked.
  if (slot && slot != adsPack_.get()) slot->SetPurchased();
}

void PacksWindow::Show() { content_->SetActive(true); }
void PacksWindow::Hide() { content_->SetActive(false); }

}  // namespace eventmodes::miner
