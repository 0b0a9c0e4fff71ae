#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemUpgradeStats;
class ItemsBreakdownList;
struct ItemData;

// The menu screen that levels an owned item: fed items and item-resource points add experience,
// the preview shows the level, progress and stats they reach, and the upgrade costs one gold per
// point. Experience past the item's maximum is neither charged nor stored.
class ItemUpgradePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The menu's panel, or none.
  static ItemUpgradePanel* Get();

  void Awake() override;

  void Open(int itemID);
  void OnBreakDownSlotClick(int experience);
  void OnResourceChange(int points);
  void TryUpgrade();
  void Show();
  void Hide();
  bool IsMaxLevel() const { return isMaxLevel_; }

  int totalExperience() const { return totalExperience_; }
  ItemsBreakdownList* breakdownList() const { return itemsBreakdownList_.get(); }
  bool isShown() const;

 private:
  void SetGeneralInfo();
  void SetEffect();
  void SetProgress(int current, int needed);
  void PlayUpgradeAnimation();
  void UpdateUI();
  // Experience the item can still take.
  int RoomToMaximum() const;

  ItemData* itemData_ = nullptr;  // owned by the store
  int itemID_ = -1;
  int addExprience_ = 0;
  int resource_ = 0;
  int totalExperience_ = 0;
  bool isMaxLevel_ = false;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> upgradeButton_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Text> itemQualityText_;
  engine::Ref<engine::Text> itemLevelText_;
  engine::Ref<engine::Text> itemAddLevelText_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> addResourceText_;
  engine::Ref<ItemUpgradeStats> itemStats_;
  engine::Ref<engine::GameObject> itemEffect_;
  engine::Ref<engine::Image> effectIcon_;
  engine::Ref<engine::Text> effectName_;
  engine::Ref<engine::Text> effectDescription_;
  engine::Ref<ItemsBreakdownList> itemsBreakdownList_;
  core::Subscriptions subs_;
};

}  // namespace items
