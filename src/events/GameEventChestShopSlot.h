#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChestData.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

// The shop's tile of the chest event's chest: its art, name, price in crystals, time left and the
// opens left to its guarantee. Its buy button opens the shop's chest purchase panel on the chest.
class GameEventChestShopSlot final : public engine::Component {
 public:
  static constexpr const char* ENDS_IN_DAYS_LOCALIZATION_KEY = "tkChestEventShopSlotEndsInDays";
  static constexpr const char* ENDS_IN_HOURS_LOCALIZATION_KEY = "tkChestEventShopSlotEndsInHours";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  const engine::Text* descriptionLabel() const { return descriptionLabel_.get(); }
  const engine::Text* endsInLabel() const { return endsInLabel_.get(); }
  const engine::Text* priceLabel() const { return priceLabel_.get(); }

  void OnBuyButtonClicked();

 private:
  using EventRef = std::shared_ptr<const GameEventChestData>;

  void OnPrepareView(const EventRef& data);
  void OnEventChestTimeChanged(const EventRef& data);
  void OnEventChestOpened();
  void Refresh();
  void Hide();
  void UpdateView(const std::string& texture);
  void UpdateCounterView();
  void UpdateTimeView();

  engine::Ref<engine::Image> chestIcon_;
  engine::Ref<engine::Image> backgroundImage_;
  engine::Ref<engine::Text> titleLabel_;
  engine::Ref<engine::Text> endsInLabel_;
  engine::Ref<engine::Text> descriptionLabel_;
  engine::Ref<engine::Text> priceLabel_;
  EventRef gameEventData_;
  std::string cachedTexture_;
  core::Subscriptions subs_;
};

}  // namespace events
