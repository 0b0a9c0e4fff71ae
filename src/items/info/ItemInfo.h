/*
 * Declares a window component that remembers one ItemSlot and an item id, along with references to
 * the widgets it fills. Input arrives through the slot, button and items-change handlers, and
 * UpdateUI takes the slot to present. Two coroutines cover work that has to wait for the window to
 * hide.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace items {

class ItemInfoStats;
class ItemSlot;
struct ItemData;
struct ItemsChangeEventArgs;

// The detail window of an owned item, opened by tapping its tile: its picture, name, level, main
// stat, further stats and unique effect, with sell (level 1 only), upgrade, equip or unequip.
class ItemInfo final : public engine::Component {
 public:
  // The 260 between the start and minimum sizes equals the perk panel's 150 plus two stat rows of
  // 55, so a change to one of these numbers breaks that sum.
  static constexpr float startWindowSize = 976;
  static constexpr float minWindowSize = 716;
  static constexpr float perkPanelSize = 150;
  static constexpr float statRowSize = 55;
  static constexpr float hideTime = 0.25f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void UpdateUI(ItemSlot* slot);
  void Show();
  void Hide();
  void HideInstantly();
  // The window's height for emptyRows unused stat rows.
  static float WindowHeight(int emptyRows, int authoredRows, bool effectShown);

  bool isShown() const;
  ItemSlot* curItemSlot() const { return curItemSlot_.get(); }

 private:
  void UpdateGeneralInfo(const ItemData& itemData, int level);
  bool TrySetPerk(const ItemData& itemData);
  void OnSlotClick(ItemSlot* slot);
  void OnItemsChange(ItemsChangeEventArgs args);
  void OnSellClick();
  void OnEquipClick();
  void OnUnequipClick();
  void OnUpgradeClick();
  // Both coroutines take no argument, so the slot they act on has to come from the object's
  // fields.
  engine::Routine PublishEquipAfterHide();
  engine::Routine PublishRemoveAfterHide();

  // Read through get(), and empty until a slot is stored, so users of curItemSlot() must be ready
  // for null.
  engine::Ref<ItemSlot> curItemSlot_;
  int itemID_ = -1;
  bool isClicked_ = false;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowUIAnimation_;
  engine::Ref<engine::RectTransform> window_;
  engine::Ref<engine::GameObject> sellButton_;
  engine::Ref<engine::GameObject> upgradeButton_;
  engine::Ref<engine::GameObject> unequipButton_;
  engine::Ref<engine::GameObject> equipButton_;
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Text> itemLevel_;
  engine::Ref<engine::Text> mainStatName_;
  engine::Ref<engine::Text> mainStatValue_;
  engine::Ref<ItemInfoStats> stats_;
  engine::Ref<engine::GameObject> perks_;
  engine::Ref<engine::Image> perkIcon_;
  core::Subscriptions subs_;
};

}  // namespace items
