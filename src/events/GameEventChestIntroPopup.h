#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChestData.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

// The chest event's introduction in the main menu: its art, chest, time left and the way to the
// shop. Shown once per event by the entry sequence, again from its offers-bar button (in the offer
// frame) and from the main menu's chest panel. Of the entry sequence it also relays the end of the
// first-purchase bonus's step to the finished events' results.
class GameEventChestIntroPopup final : public engine::Component {
 public:
  static constexpr const char* ENDS_IN_DAYS_LOCALIZATION_KEY = "tkChestEventIntroEndsInDays";
  static constexpr const char* ENDS_IN_HOURS_LOCALIZATION_KEY = "tkChestEventIntroEndsInHours";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const { return placement_.isShown(); }
  const engine::Text* endsInLabel() const { return endsInLabel_.get(); }

  void OnCloseButtonClicked();
  void OnGotoShopButtonClicked();

 private:
  using EventRef = std::shared_ptr<const GameEventChestData>;

  void OnFirstPurchaseBonusChecked();
  void OnEventChestIntroStarted(const EventRef& data);
  void OnEventChestMainMenuPressed(const EventRef& data);
  void OnGameEventChestPurchaseAvailable(const EventRef& data);
  void OnEventChestTimeChanged(const EventRef& data);
  void OnButtonClick();
  void Fill(const GameEventChestData& data);
  void ShowAsPopUp(const EventRef& data);
  void Hide();
  void UpdateTimeView();

  engine::Ref<ui::WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> contentContainer_;
  engine::Ref<engine::Image> backgroundImage_;
  engine::Ref<engine::Image> chestImage_;
  engine::Ref<engine::Image> coinImage_;
  engine::Ref<engine::Text> titleLabel_;
  engine::Ref<engine::Text> endsInLabel_;
  engine::Ref<engine::RectTransform> descriptionPlate_;
  EventRef gameEventData_;
  ui::OfferWindowPlacement placement_;
  core::Subscriptions subs_;
};

}  // namespace events
