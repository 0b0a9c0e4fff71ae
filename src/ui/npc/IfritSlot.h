/*
 * Declares a slot that holds one offer and shows it either as a crystal purchase or as an
 * advertisement reward, depending on the pack's isADSReward flag.
 */
#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/items/buy/OfferItemsPack.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}

namespace ui {

// One offer of the ifrit's window: an item pack for crystals, or gold for an advertisement.
class IfritSlot final : public engine::Component {
 public:
  static constexpr const char* countPrefixText = "<size=25>x</size>";
  static constexpr float kGoldSpread = 30;

  static void BindWidgets(engine::WidgetTable& t);

  // Only stores the pack; UpdateUI has to follow for the widgets to show it.
  void SetItemsPack(const items::OfferItemsPack& pack) { itemsPack_ = pack; }
  const std::optional<items::OfferItemsPack>& GetPack() const { return itemsPack_; }
  void UpdateUI();
  void OnBuyClick();

 private:
  // Second and third steps of the advertisement path that OnBuyClick starts.
  void OnAdsReady();
  void OnShowFinish(bool watched);

  engine::Ref<engine::GameObject> infoImg_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Text> countText_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::GameObject> pricePanel_;
  engine::Ref<engine::GameObject> adsPanel_;
  // Empty until the first SetItemsPack; a click does nothing until then.
  std::optional<items::OfferItemsPack> itemsPack_;
};

}  // namespace ui
