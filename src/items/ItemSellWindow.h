#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct ItemInfo;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace items {

// The in-run confirmation of selling an inventory item for the selling perk's share of its price.
// While open the inventory cannot be used; only the last confirm callback set is called.
class ItemSellWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The scene's window, or none.
  static ItemSellWindow* Get();

  void Awake() override;

  // The item's icon and what the local hero's perk pays for it: truncated share × price.
  void SetParams(const core::ItemInfo& info, int slotID);
  void Show();
  void Hide();
  void set_onApplySell(std::function<void(int)> onApplySell) { onApplySell_ = std::move(onApplySell); }
  void OnApplySell();
  void OnCancelSell();
  bool isOpen() const { return isOpen_; }
  int slotID() const { return slotID_; }

 private:
  bool isOpen_ = false;
  int slotID_ = -1;
  std::function<void(int)> onApplySell_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Image> itemImage_;
  engine::Ref<engine::Text> descriptionTextStart_;
  engine::Ref<engine::Text> descriptionTextEnd_;
  engine::Ref<engine::GameObject> applyBtnGamepadTooltip_;
  engine::Ref<engine::GameObject> cancelbtnGamepadTooltip_;
};

}  // namespace items
