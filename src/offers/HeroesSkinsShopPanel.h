#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/HeroSkinOfferData.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace offers {

class HeroSkinOfferSlot;

// The shop's skins section: a slot per skin offer not yet bought and the set's countdown; with no
// slot it hides itself and the skins tab.
class HeroesSkinsShopPanel final : public engine::Component {
 public:
  // The row's width for one, two and three slots.
  static constexpr std::array<float, 3> sizes{160, 330, 500};

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  void FillSlots();
  void UpdateUI();
  const std::vector<HeroSkinOfferSlot*>& slots() const { return slots_; }

 private:
  void OnOffersUpdate();
  void OnOfferBuy(const HeroSkinOfferData& offer);
  void DestroySlot(HeroSkinOfferSlot& slot);
  engine::Routine UpdateTimer();

  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::RectTransform> content_;
  std::vector<HeroSkinOfferSlot*> slots_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace offers
