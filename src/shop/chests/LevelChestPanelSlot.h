/*
 * Declares a component that pairs one reward item and its count with references to the texts,
 * images and buttons of its card. Animations listed in tweens_ end with the component.
 */
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/backend/services/ShowResult.h"
#include "src/shop/chests/TweenList.h"

namespace core {
class Item;
}
namespace engine {
class Button;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The level chest's reward with its two buttons: take it, or take twice as many after an
// advertisement.
class LevelChestPanelSlot final : public engine::Component {
 public:
  static constexpr const char* kX2Color = "#FCFE02FF";

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  // Without this a tween still running could go on changing the widgets after the slot is gone.
  void OnDestroy() override { tweens_.KillAll(); }

  void SetItem(const core::Item& item, int count);
  void ApplyReward();
  void OnGetX2Click();

  const core::Item* item() const { return item_; }
  int count() const { return count_; }
  std::string countText() const;
  bool buttonsInteractable() const;

 private:
  void OnAdsReady();
  void OnShowFinish(backend::ShowResult result);
  void SetButtons(bool interactable);
  void Refresh();

  engine::Ref<engine::Text> getX2Text_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Text> countText_;
  engine::Ref<engine::Button> getButton_;
  engine::Ref<engine::Button> getX2Button_;
  // Not owned, and null until an item has been set, so readers of item() must check it first.
  const core::Item* item_ = nullptr;
  int count_ = 0;
  TweenList tweens_;
};

}  // namespace shop
