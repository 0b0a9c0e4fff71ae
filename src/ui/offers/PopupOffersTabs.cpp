/*
 * Mirrors the bar's buttons as tabs and opens or closes the frame around them. Add and remove
 * events from OffersButtons create and destroy tabs, offer button events open the frame with the
 * matching tab pressed, and the close event shuts it. The offer windows are not touched directly:
 * they follow the tab and button events themselves. The selected offer is recorded only in the
 * tabs' own pressed flags, so pressing one goes together with releasing the others.
 */
#include "src/ui/offers/PopupOffersTabs.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/FirstPurchaseBonusEvents.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/HeroUnlockOfferEvents.h"
#include "src/offers/HeroUpgradeOfferEvents.h"
#include "src/offers/PigBankEvents.h"
#include "src/offers/ProgressPackOfferEvents.h"
#include "src/offers/ProgressiveOfferEvents.h"
#include "src/offers/ThreeInOneOfferEvents.h"
#include "src/ui/offers/OfferButton.h"
#include "src/ui/offers/PopupOfferTab.h"
#include "src/ui/offers/PopupOffersEvents.h"

namespace ui {

using offers::PopUpOfferType;

void PopupOffersTabs::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame", &PopupOffersTabs::frame_);
  t.Widget("Frame/Tabs", &PopupOffersTabs::tabsContent_);
}

PopupOffersTabs* PopupOffersTabs::Get() { return engine::Singleton<PopupOffersTabs>::Get(); }

// Also false while there is no instance or its frame is not bound.
bool PopupOffersTabs::IsOpen() {
  const PopupOffersTabs* tabs = Get();
  return tabs && tabs->frame_ && tabs->frame_->activeSelf();
}

void PopupOffersTabs::Awake() {
  frame_->SetActive(false);
  core::Subscriptions& s = subs_;
  // Tabs come only from add events, so a button added before this subscription gets none.
  s.Add<OnPopupOfferButtonAddEvent>(this, &PopupOffersTabs::OnButtonAdd);
  s.Add<OnPopupOfferButtonRemoveEvent>(this, &PopupOffersTabs::OnButtonRemove);
  s.Add<OnPopupOfferTabClickEvent>(this, &PopupOffersTabs::OnTabClick);
  s.Add<OnTabPressSimulationEvent>(this, &PopupOffersTabs::OnTabPressSimulation);
  s.Add<OnHiddenOffersButtonCickEvent>(this, &PopupOffersTabs::OnHiddenOffersButtonClick);
  s.Add<OnPopupOfferCloseClickEvent>(this, &PopupOffersTabs::Close);
  // The template argument ties the event to its kind, so the handler needs nothing from the event
  // to know which tab to press.
  s.Add<offers::OnGoldOfferButtonClickEvent>(this, &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::goldOffer>);
  s.Add<offers::OnHeroUnlockOfferButtonClickEvent>(this,
                                                   &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::heroUnlock>);
  s.Add<offers::OnHeroUpgradeOfferButtonClickEvent>(this,
                                                    &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::heroUpgrade>);
  s.Add<offers::OnProgressPackButtonClickEvent>(
      this, &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::progressPackOffer>);
  s.Add<offers::OnProgressiveOfferButtonClickEvent>(
      this, &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::progressiveOffer>);
  s.Add<offers::OnThreeInOneOfferButtonClickEvent>(
      this, &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::threeInOneOffer>);
  s.Add<offers::OnPigBankButtonClickEvent>(this, &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::pigBank>);
  s.Add<offers::OnFirstPurchaseBonusOpenEvent>(this, &PopupOffersTabs::OnFirstPurchaseBonusOpen);
  s.Add<events::OnGameEventChestButtonClickEvent>(this,
                                                  &PopupOffersTabs::OnOfferButtonClick<PopUpOfferType::chestEvent>);
}

PopupOfferTab* PopupOffersTabs::Find(PopUpOfferType offerType) const {
  for (const engine::Ref<PopupOfferTab>& tab : tabs_) {
    if (tab && tab->GetOfferType() == offerType) return tab.get();
  }
  return nullptr;
}

void PopupOffersTabs::OnButtonAdd(const PopupOfferButtonAdded& added) {
  engine::GameObject* made = engine::Layouts::Instantiate("PopupOfferTab", tabsContent_.get());
  PopupOfferTab* tab = made ? made->GetComponent<PopupOfferTab>() : nullptr;
  if (!tab) {
    engine::Log::Error("PopupOffersTabs: the tab layout has no PopupOfferTab");
    return;
  }
  tab->SetIcon(added.icon);
  tab->SetOfferType(added.offerType);
  tab->UpdateTimer(added.timerText);
  // An offer added with an empty timer text is not followed. The callback holds a Ref and checks
  // it, as the button may still call it after the tab is gone.
  if (added.button && !added.timerText.empty()) {
    added.button->SetOnTimerChange([ref = engine::Ref<PopupOfferTab>(tab)](const std::string& text) {
      if (PopupOfferTab* shown = ref.get()) shown->UpdateTimer(text);
    });
  }
  tabs_.emplace_back(tab);
  // The first tab is pressed without an event, so no window shows yet, but the more-offers button
  // has a tab to open on.
  if (tabs_.size() == 1) {
    tab->SetAsPressed();
  } else {
    tab->SetAsReleased();
  }
}

void PopupOffersTabs::OnButtonRemove(const PopUpOfferType& offerType) {
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const engine::Ref<PopupOfferTab>& tab) {
    return tab && tab->GetOfferType() == offerType;
  });
  if (found == tabs_.end()) return;
  // Read before the tab is destroyed and erased. Only a pressed tab needs a successor: with gold
  // pressed and pig bank after it, removing gold leaves pig bank at the front and clicks it, while
  // removing pig bank leaves gold pressed.
  const bool wasPressed = (*found)->IsPressed();
  engine::Destroy((*found)->gameObject());
  tabs_.erase(found);
  if (!wasPressed) return;
  if (tabs_.empty()) {
    Close();
  } else if (tabs_.front()) {
    tabs_.front()->OnTabClick();
  }
}

void PopupOffersTabs::OnTabClick(PopupOfferTab* const& clicked) {
  for (const engine::Ref<PopupOfferTab>& tab : tabs_) {
    // The clicked tab is left alone: it presses itself after publishing, or is pressed already
    // when the event comes from OnHiddenOffersButtonClick.
    if (tab && tab.get() != clicked) tab->SetAsReleased();
  }
}

void PopupOffersTabs::OnTabPressSimulation(const PopUpOfferType& offerType) {
  if (PopupOfferTab* tab = Find(offerType)) tab->OnTabClick();
}

void PopupOffersTabs::OnHiddenOffersButtonClick() {
  frame_->SetActive(true);
  for (const engine::Ref<PopupOfferTab>& tab : tabs_) {
    if (tab && tab->IsPressed()) {
      // Published directly because the tab's own OnTabClick returns early when pressed, and its
      // window would then not show.
      core::GlobalEventManager::Get().GetEvent<OnPopupOfferTabClickEvent>().Publish(tab.get());
      return;
    }
  }
}

// Publishes no tab event: the pig bank and progress pack windows, for instance, listen to the same
// button event and show themselves.
void PopupOffersTabs::PressAndOpen(PopUpOfferType offerType) {
  for (const engine::Ref<PopupOfferTab>& tab : tabs_) {
    if (!tab) continue;
    if (tab->GetOfferType() == offerType) {
      tab->SetAsPressed();
    } else {
      tab->SetAsReleased();
    }
  }
  frame_->SetActive(true);
}

void PopupOffersTabs::Close() { frame_->SetActive(false); }

}  // namespace ui
