#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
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

namespace shop {

class ChestGoldAnimation;

// A reward card of the chest opening (gold or an item) and of the got-item pop-up. The item
// reveal spins the slot in, fades the texts and counts the owned copies up to the new total.
class ChestItemInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The gold card reveals through its gold animation instead of the slot spin.
  void set_goldAnimation(ChestGoldAnimation* animation);
  void set_isForGetItemPanel(bool v) { isForGetItemPanel_ = v; }
  void set_countingTime(float seconds) { countingTime_ = seconds; }

  void SetItem(const core::Item& item);
  void SetCount(int n);
  void SetName(const std::string& text);
  void SetType(const std::string& text);
  void SetIcon(const std::string& sprite);
  void SetCurrentGoldCount(std::int64_t n);
  void Show();
  void Hide();
  // Ends the running reveal at its final state, the count completed.
  void Interrupt();

  bool shown() const;
  bool animating() const { return animating_; }
  int count() const { return count_; }
  int itemsCount() const { return itemsCount_; }
  const core::Item* item() const { return item_; }
  std::string countText() const;

 private:
  void PlaySlotAnimation();
  void OnSlotArrived();
  engine::Routine Counting();
  void PlayQualitySound();
  void End();
  void Refresh();

  engine::Ref<engine::GameObject> interruptButton_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::RectTransform> slot_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::GameObject> rareParticles_;
  engine::Ref<engine::GameObject> epicParticles_;
  engine::Ref<engine::Text> itemsCountText_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Text> itemType_;
  engine::Ref<engine::Text> itemQuality_;
  engine::Ref<engine::Text> currentGold_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::RectTransform> progressRect_;
  engine::Ref<engine::CanvasGroup> iconGroup_;
  engine::Ref<engine::CanvasGroup> countGroup_;
  engine::Ref<engine::CanvasGroup> descriptionGroup_;
  engine::Ref<ChestGoldAnimation> goldAnimation_;

  bool isForGetItemPanel_ = false;
  engine::Vector2 startPos_{};
  engine::Vector2 endPos_{};
  float countingTime_ = 0.5f;
  int count_ = 0;
  const core::Item* item_ = nullptr;
  int itemLevel_ = 0;
  int itemsCount_ = 0;
  int itemsCountBefore_ = 0;
  bool isSoundPlayed_ = false;
  bool animating_ = false;
  TweenList tweens_;
  engine::Coroutine counting_;
};

}  // namespace shop
