#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {

class PopupOfferTab;
struct PopupOfferButtonAdded;

// The frame the offer windows open in: one tab per offer button, in the order added, so the player
// can switch between the offers. An offer's button or the bar's more-offers button opens it.
class PopupOffersTabs final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static PopupOffersTabs* Get();
  static bool IsOpen();

  // The tab of that kind; null without one.
  PopupOfferTab* Find(offers::PopUpOfferType offerType) const;
  std::size_t count() const { return tabs_.size(); }

  void Awake() override;

 private:
  void OnButtonAdd(const PopupOfferButtonAdded& added);
  void OnButtonRemove(const offers::PopUpOfferType& offerType);
  void OnTabClick(PopupOfferTab* const& tab);
  void OnTabPressSimulation(const offers::PopUpOfferType& offerType);
  void OnHiddenOffersButtonClick();
  void Close();
  // An offer's own button: its tab stands pressed and the frame opens.
  template <offers::PopUpOfferType K>
  void OnOfferButtonClick() {
    PressAndOpen(K);
  }
  void OnFirstPurchaseBonusOpen(const bool&) { PressAndOpen(offers::PopUpOfferType::firstPurchaseBonus); }
  void PressAndOpen(offers::PopUpOfferType offerType);

  engine::Ref<engine::GameObject> frame_;
  engine::Ref<engine::Transform> tabsContent_;
  std::vector<engine::Ref<PopupOfferTab>> tabs_;
  core::Subscriptions subs_;
};

}  // namespace ui
