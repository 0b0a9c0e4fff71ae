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
class HeroUnlockOfferTransaction;
}

namespace ui {

// The hero unlock offer in the main menu: the hero, its two signature perks, the prices and the
// countdown, its offer button, and the purchase that unlocks the hero.
class HeroUnlockOfferPanel final : public HeroOfferPanel {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  HeroUnlockOfferPanel();
  ~HeroUnlockOfferPanel() override;

  void Start() override;

  engine::Text* perk1Name() const { return perk1Name_.get(); }

  void OnBuyClick() override;

 private:
  void OnGenerated();
  // Takes the held offer: the window's texts, its countdown and its offer button.
  void TakeOffer();
  void OpenFromButton() override;
  engine::Routine UpdatingTimer();

  engine::Ref<engine::Image> perk1Icon_;
  engine::Ref<engine::Text> perk1Name_;
  engine::Ref<engine::Image> perk2Icon_;
  engine::Ref<engine::Text> perk2Name_;
  std::unique_ptr<shop::HeroUnlockOfferTransaction> transaction_;
};

}  // namespace ui
