#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine

namespace shop {

// The shop's row of five tabs: a click lights its tab and asks the window to scroll to its
// section; the window lights the tab of the section in view as the strip moves.
class ShopTabs final : public engine::Component {
 public:
  static constexpr const char* kActiveTabImg = "ShopTabActive";
  static constexpr const char* kInactiveTabImg = "ShopTabInactive";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void ShowSpecialOffers();
  void ShowDailyDealsTab();
  void ShowSkinsTab();
  void ShowChestTab();
  // Also publishes OnResourceTabActiveEvent.
  void ShowResourceTab();
  void ActivateSpecialOffers();
  void SetOffersState(bool state);

  // The lit tab: 0 offers, 1 daily deals, 2 skins, 3 chests, 4 resources.
  int activeTab() const { return activeTab_; }
  bool offersAlertShown() const;
  bool resourcesAlertShown() const;
  bool dailyDealsAlertShown() const;
  bool skinsTabShown() const;

 private:
  void Highlight(int tab);
  template <class Event>
  void Clicked(int tab);
  void OnSpecialOffersClick();
  void OnDailyDealsClick();
  void OnSkinsClick();
  void OnChestsClick();
  void OnResourcesClick();
  void OnNewOffersFind(bool found);
  void OnGoldAdsActive();
  void OnResourceTabActive();
  void OnDailyOffersChange();
  void OnSkinsPanelShow();
  void OnSkinsPanelHide();

  engine::Image* Tab(int tab) const;

  engine::Ref<engine::Image> specialOffersTab_;
  engine::Ref<engine::Image> dailyDealsTab_;
  engine::Ref<engine::Image> skinsTab_;
  engine::Ref<engine::Image> chestsTab_;
  engine::Ref<engine::Image> resourcesTab_;
  engine::Ref<engine::GameObject> offersAlert_;
  engine::Ref<engine::GameObject> resourcesAlert_;
  engine::Ref<engine::GameObject> dailyDealsAlert_;
  bool isShowDailyDeals_ = true;
  int activeTab_ = 0;
  core::Subscriptions subs_;
};

}  // namespace shop
