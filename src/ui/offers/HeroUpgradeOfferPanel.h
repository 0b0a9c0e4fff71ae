#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/ui/offers/HeroOfferPanel.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace shop {
class HeroUpgradeOfferTransaction;
}

namespace ui {

// The hero upgrade offer in the main menu: the hero's level, health and damage now and at the
// level sold, the prices and the countdown, its offer button, and the purchase that raises it.
class HeroUpgradeOfferPanel final : public HeroOfferPanel {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  HeroUpgradeOfferPanel();
  ~HeroUpgradeOfferPanel() override;

  void Start() override;

  engine::Text* nextLevel() const { return nextLevel_.get(); }
  engine::Text* healthNext() const { return healthNext_.get(); }

  void OnBuyClick() override;

 private:
  void OnGenerated();
  // Takes the held offer: the window's texts, its countdown and its offer button.
  void TakeOffer();
  void OpenFromButton() override;
  engine::Routine UpdatingTimer();

  engine::Ref<engine::Text> currentLevel_;
  engine::Ref<engine::Text> nextLevel_;
  engine::Ref<engine::Text> healthCurrent_;
  engine::Ref<engine::Text> healthNext_;
  engine::Ref<engine::Text> damageCurrent_;
  engine::Ref<engine::Text> damageNext_;
  std::unique_ptr<shop::HeroUpgradeOfferTransaction> transaction_;
};

}  // namespace ui
