#pragma once
#include <string>

#include "engine/DateTime.h"
#include "src/shop/TreasureChestSlot.h"

namespace engine {
class Button;
}

namespace shop {

// The shop's free chest tile opened by a rewarded advertisement: the advertisement icon while the
// chest can be had, a countdown while it cools down. ShopADSChestController decides which and
// opens the chest after a watched advertisement.
class TreasureChestADSlot final : public TreasureChestSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  TreasureChestADSlot() { chestType_ = core::ChestType::ads; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void EnableADButton();
  void DisableADButton();
  // The countdown's hours and minutes.
  void UpdateTimer(engine::TimeSpan left);
  void OpenChest();

  bool buttonInteractable() const;
  const std::string& timeText() const;

 protected:
  void OnBuyButtonClick() override;

 private:
  void OnLanguageChange();
  void LoadUnits();

  engine::Ref<engine::Text> timeText_;
  engine::Ref<engine::GameObject> adImage_;
  engine::Ref<engine::GameObject> timerImage_;
  engine::Ref<engine::Button> button_;
  std::string hours_;
  std::string minutes_;
  core::Subscriptions adSubs_;
};

}  // namespace shop
