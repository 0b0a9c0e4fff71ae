#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/ItemEnums.h"
#include "src/shop/chests/TweenList.h"

namespace core {
class Item;
}
namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
}

namespace shop {

// One tile of a chest's summary: its gold, an item, or a hero's parts.
class ChestItemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void OnDestroy() override { tweens_.KillAll(); }

  void SetGold(int n);
  void SetItem(const core::Item& item, int count);
  void SetHero(const player::HeroConfig& hero, int n);
  // Pops in: grows, spins and flashes, hops up and down, then lights its quality's glow.
  void ApearAnimation();
  // At rest, without the pop-in.
  void Settle();

  bool isGold() const;
  std::string countText() const;
  core::ItemQuality itemQuality() const { return itemQuality_; }

 private:
  void OnUpMooveEnd();
  void SetParticles();

  engine::Ref<engine::GameObject> goldFrame_;
  engine::Ref<engine::GameObject> goldIcon_;
  engine::Ref<engine::GameObject> goldCount_;
  engine::Ref<engine::Text> goldCountText_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::GameObject> itemCount_;
  engine::Ref<engine::Text> itemCountText_;
  engine::Ref<engine::GameObject> rareParticles_;
  engine::Ref<engine::GameObject> epicParticles_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::CanvasGroup> hower_;
  core::ItemQuality itemQuality_ = core::ItemQuality::none;
  TweenList tweens_;
};

}  // namespace shop
