#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
struct ItemProgressData;
}  // namespace core
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class ChangeScaleAnimation;
}

namespace items {

struct ItemsChangeEventArgs;

// The tile of one owned item in the hero window: in the inventory list, in an equipment place or
// while a ring place is chosen. Levels are 0-based and shown plus one.
class ItemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // inventoryContent is the inventory list's container; none for a tile shown elsewhere.
  void SetItem(const core::Item& item, int level, engine::Transform* inventoryContent);
  // Inside the inventory publishes AddCanUpgradeItemEvent when the tile has just become upgradable.
  void SetItemsCount(int count);
  void SetItemsCountOnLoad(int count);
  void SetID(int id) { id_ = id; }
  int GetID() const { return id_; }
  const core::Item* GetItem() const { return item_; }
  int GetCurLevel() const { return itemLevel_; }
  int GetLevelForUI() const { return itemLevel_ + 1; }
  int GetItemsCount() const { return itemsCount_; }
  bool IsEquiped() const { return isEquiped_; }
  bool CanUpgrade() const;
  bool CanBuy() const;
  bool CanBuyAndUpgrade() const { return CanUpgrade() && CanBuy(); }
  // "max" at the maximum level, else count/needed.
  std::string GetProgressText() const;
  float GetFillAmount() const;
  bool IsNewItem() const;
  void SetAsNotNewItem();
  void UpdateNewItems();
  // Whether the tile catches pointer input.
  void SetActive(bool active);
  void PlayEquipAnimation(engine::Transform& place, engine::Transform& slotsPanel);
  void PlayRemoveAnimation();
  void PlayChooseSlotAnimation(engine::Transform& parent);
  void PlayCancelChooseAnimation(engine::Vector3 position, int siblingIndex);
  void OnUpgradeItem(ItemSlot* slot);

  // A grid slot of the older inventory that holds only an item name.
  void set_itemName(std::string name) { itemName_ = std::move(name); }
  bool IsEmpty() const { return item_ == nullptr && itemName_.empty(); }
  // The info button: publishes OnItemSlotClick with this tile, then clears its new mark.
  void OnClick();

 private:
  const core::ItemProgressData* CurrentEntry() const;
  bool IsMaxLevel() const;
  void UpdateLabels();
  void SetDecorShown(bool shown);
  void KeepPlaceholdersLast();
  void OnItemsChange(ItemsChangeEventArgs args);
  void OnChestGoldGetted();
  engine::Routine ReturnToInventory();
  engine::Routine SetParentAfter(float seconds, int siblingIndex);

  float equipScale_ = 0.7f;
  float mooveTime_ = 0.5f;
  int levelNumTextSize_ = 42;
  int id_ = 0;
  const core::Item* item_ = nullptr;
  std::string itemName_;
  int itemLevel_ = 0;
  int itemsCount_ = 0;
  bool isEquiped_ = false;
  engine::Ref<engine::Transform> inventoryContent_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> contentRectTransform_;
  engine::Ref<engine::GameObject> newItemSign_;
  engine::Ref<ui::ChangeScaleAnimation> newItemSlotAnim_;
  engine::Ref<engine::Image> frame_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> itemTypeIcon_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Image> fullProgressBar_;
  engine::Ref<engine::Text> progress_;
  engine::Ref<engine::Text> level_;
  core::Subscriptions subs_;
};

}  // namespace items
