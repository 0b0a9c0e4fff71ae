#pragma once
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/buy/OfferItemsPack.h"

namespace dungeon {
class Ifrit;
}
namespace engine {
class CanvasGroup;
class WidgetTable;
}

namespace ui {

class IfritPanelAnimation;
class IfritSlot;

// The ifrit trader's panel: up to two offers per ifrit, drawn at its first opening and kept for
// the scene, so that what was bought is gone when it opens again. Each player's offers are their
// own. It tells the bus when it has opened and when it has closed, each at the end of the window's
// animation (at once without one).
class IfritPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isOpen() const { return isOpen_; }
  const std::vector<items::OfferItemsPack>* chosedPacks() const { return chosedPacks_; }

 private:
  void OnIfritInteract(dungeon::Ifrit* const& ifrit);
  void OnOfferBuy(const items::OfferItemsPack& pack);
  static std::vector<items::OfferItemsPack> GenerateItems();

  bool isOpen_ = false;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<IfritPanelAnimation> windowAnimation_;
  engine::Ref<IfritSlot> slot1_;
  engine::Ref<IfritSlot> slot2_;
  std::map<const dungeon::Ifrit*, std::vector<items::OfferItemsPack>> ifritsOffers_;
  std::vector<items::OfferItemsPack>* chosedPacks_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace ui
