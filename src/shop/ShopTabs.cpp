/*
 * Keeps one of five tabs lit and passes clicks on as events, for which the window scrolls its
 * strip. The lit tab is set from both sides: by a click here, and by the window as sections come
 * into view. Alert marks run beside this, switched by offer and gold events; the resources mark
 * goes out through the same event that lighting the resources tab publishes.
 */
#include "src/shop/ShopTabs.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/DailyOffersController.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/ShopEvents.h"

namespace shop {
namespace {
constexpr engine::Color kActiveTabColor{0.95f, 0.75f, 0.25f, 1.0f};
constexpr engine::Color kInactiveTabColor{0.17f, 0.23f, 0.31f, 1.0f};

// The order is shared with the array in Tab() and with the numbers activeTab() gives out, so all
// three must change together.
enum TabIndex { kOffers, kDailyDeals, kSkins, kChests, kResources };

void PlayTabSound() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}

template <class Event>
void PublishTabEvent() {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish();
}
}  // namespace

void ShopTabs::BindWidgets(engine::WidgetTable& t) {
  t.Widget("specialOffersTab", &ShopTabs::specialOffersTab_);
  t.Widget("dailyDealsTab", &ShopTabs::dailyDealsTab_);
  t.Widget("skinsTab", &ShopTabs::skinsTab_);
  t.Widget("chestsTab", &ShopTabs::chestsTab_);
  t.Widget("resourcesTab", &ShopTabs::resourcesTab_);
  t.Widget("specialOffersTab/offersAlert", &ShopTabs::offersAlert_);
  t.Widget("resourcesTab/resourcesAlert", &ShopTabs::resourcesAlert_);
  t.Widget("dailyDealsTab/dailyDealsAlert", &ShopTabs::dailyDealsAlert_);
  t.Click("specialOffersTab", &ShopTabs::OnSpecialOffersClick);
  t.Click("dailyDealsTab", &ShopTabs::OnDailyDealsClick);
  t.Click("skinsTab", &ShopTabs::OnSkinsClick);
  t.Click("chestsTab", &ShopTabs::OnChestsClick);
  t.Click("resourcesTab", &ShopTabs::OnResourcesClick);
}

void ShopTabs::Awake() {
  // At account level 0 or below the daily deals tab is taken out of the row. It is checked once,
  // here, so a level gained later does not bring the tab back in this row.
  if (backend::AccountLevel::GetCurLevel() <= 0) dailyDealsTab_->gameObject().SetActive(false);
  offersAlert_->SetActive(false);
  resourcesAlert_->SetActive(false);
  subs_.Add<offers::OnNewOffersFindEvent>(this, &ShopTabs::OnNewOffersFind);
  subs_.Add<OnGoldAdsActiveEvent>(this, &ShopTabs::OnGoldAdsActive);
  subs_.Add<OnResourceTabActiveEvent>(this, &ShopTabs::OnResourceTabActive);
  // The event lights the tab here, while the window answers the same event by opening and
  // scrolling.
  subs_.Add<OnOpenShopResourcesEvent>(this, &ShopTabs::ShowResourceTab);
  subs_.Add<offers::OnDailyOffersLoadEvent>(this, &ShopTabs::OnDailyOffersChange);
  subs_.Add<offers::OnDailyOffersChangeEvent>(this, &ShopTabs::OnDailyOffersChange);
  subs_.Add<offers::OnHeroesSkinsShopPanelShowEvent>(this, &ShopTabs::OnSkinsPanelShow);
  subs_.Add<offers::OnHeroesSkinsShopPanelHideEvent>(this, &ShopTabs::OnSkinsPanelHide);
  // Gives the row a lit tab before the window has reported a section in view.
  Highlight(kOffers);
}

// Repaints all five tabs, so whichever was lit before goes dark without being tracked. With tab 3,
// the chests image gets the active sprite and colour and the other four the inactive ones.
void ShopTabs::Highlight(int tab) {
  activeTab_ = tab;
  for (int i = 0; i < 5; ++i) {
    Tab(i)->set_sprite(i == tab ? kActiveTabImg : kInactiveTabImg);
    Tab(i)->set_color(i == tab ? kActiveTabColor : kInactiveTabColor);
  }
}

// The index is not checked: it must be 0 to 4.
engine::Image* ShopTabs::Tab(int tab) const {
  const engine::Ref<engine::Image>* tabs[] = {&specialOffersTab_, &dailyDealsTab_, &skinsTab_, &chestsTab_, &resourcesTab_};
  return tabs[tab]->get();
}

void ShopTabs::ShowSpecialOffers() { Highlight(kOffers); }
void ShopTabs::ShowDailyDealsTab() { Highlight(kDailyDeals); }
void ShopTabs::ShowSkinsTab() { Highlight(kSkins); }
void ShopTabs::ShowChestTab() { Highlight(kChests); }

void ShopTabs::ShowResourceTab() {
  Highlight(kResources);
  // The row hears this itself and puts out its resources mark in OnResourceTabActive; the menu's
  // shop button does the same with its gold mark.
  PublishTabEvent<OnResourceTabActiveEvent>();
}

// Does what a click on the offers tab does, but without the sound, for an opening by code.
void ShopTabs::ActivateSpecialOffers() {
  ShowSpecialOffers();
  PublishTabEvent<OnSpecialOffersTabClickEvent>();
}

void ShopTabs::SetOffersState(bool state) { specialOffersTab_->gameObject().SetActive(state); }

bool ShopTabs::offersAlertShown() const { return offersAlert_->activeSelf(); }
bool ShopTabs::resourcesAlertShown() const { return resourcesAlert_->activeSelf(); }
// The daily deals mark may be unbound, so it is tested here and wherever it is switched.
bool ShopTabs::dailyDealsAlertShown() const { return dailyDealsAlert_ && dailyDealsAlert_->activeSelf(); }
bool ShopTabs::skinsTabShown() const { return skinsTab_->gameObject().activeSelf(); }

// Every tab click sounds, lights its tab and asks for its section.
template <class Event>
void ShopTabs::Clicked(int tab) {
  PlayTabSound();
  // Resources go through ShowResourceTab so that the gold marks are cleared by the click itself,
  // not first when the strip arrives there.
  if (tab == kResources) ShowResourceTab();
  else Highlight(tab);
  PublishTabEvent<Event>();
}

void ShopTabs::OnSpecialOffersClick() { Clicked<OnSpecialOffersTabClickEvent>(kOffers); }
void ShopTabs::OnDailyDealsClick() {
  Clicked<OnDailyDealsTabClickEvent>(kDailyDeals);
  // Looking at the deals uses up the one notice, even if no free deal had been found yet: later
  // loads leave the mark off.
  isShowDailyDeals_ = false;
  if (engine::GameObject* alert = dailyDealsAlert_.get()) alert->SetActive(false);
}
void ShopTabs::OnSkinsClick() { Clicked<OnSkinsTabClickEvent>(kSkins); }
void ShopTabs::OnChestsClick() { Clicked<OnChestsTabClickEvent>(kChests); }
void ShopTabs::OnResourcesClick() { Clicked<OnResourcesTabClickEvent>(kResources); }

void ShopTabs::OnNewOffersFind(bool found) { offersAlert_->SetActive(found); }
void ShopTabs::OnGoldAdsActive() { resourcesAlert_->SetActive(true); }
void ShopTabs::OnResourceTabActive() { resourcesAlert_->SetActive(false); }
// A free deal is pointed out once per tab row: at the first change or load that finds one.
void ShopTabs::OnDailyOffersChange() {
  // The flag is tested first, so the controller is no longer asked once the notice is spent. If a
  // load finds a free deal, the mark goes on and the flag off; the next change then gives false
  // and takes the mark down again, even if the deal is still free.
  const bool show = isShowDailyDeals_ && offers::DailyOffersController::HasFreeOffer();
  if (show) isShowDailyDeals_ = false;
  if (engine::GameObject* alert = dailyDealsAlert_.get()) alert->SetActive(show);
}
void ShopTabs::OnSkinsPanelShow() { skinsTab_->gameObject().SetActive(true); }
void ShopTabs::OnSkinsPanelHide() { skinsTab_->gameObject().SetActive(false); }

}  // namespace shop
