#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/buy/OfferItemsPack.h"
#include "src/offers/DailyOfferInfo.h"

namespace core {
class Item;
}
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace items {

// The confirmation before buying an item pack (the jinn's, paid here in crystals) or a daily deal
// (handed back to the daily-offers controller): the item's level-1 stats, quantity and price, or
// a hero's copies. Holds one pending purchase between open and buy or close.
class ItemBuyPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnBuyItemClick(const OfferItemsPack& pack);
  void OnBuyOfferItemClick(const offers::OfferInfo& offer);
  void OnBuyClick();
  void OnCloseclick() { Hide(); }
  void Show();
  void Hide();

  bool isShown() const;

 private:
  void ShowItem(const core::Item& item, int count);
  void SetStats(const core::Item& item);

  std::optional<OfferItemsPack> itemsPack_;
  std::optional<offers::OfferInfo> offerInfo_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> itemContent_;
  engine::Ref<engine::GameObject> heroContent_;
  engine::Ref<engine::Transform> statsContent_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Image> heroBg_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Text> quantityText_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> heroCopiesCountText_;
  engine::Ref<engine::GameObject> crystal_;
  engine::Ref<engine::GameObject> coin_;
  engine::Ref<engine::GameObject> free_;
  engine::Ref<engine::GameObject> pricePanel_;
  core::Subscriptions subs_;
};

}  // namespace items
