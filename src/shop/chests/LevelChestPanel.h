#pragma once
#include <map>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
class ItemsMap;
}  // namespace core
namespace engine {
class Button;
class WidgetTable;
}  // namespace engine

namespace shop {

class LevelChestPanelAnimation;
class LevelChestPanelSlot;

// The pop-up of a small chest opened in a level: one item drawn for that chest, taken once or
// doubled for an advertisement. Each client's own: only the hero who opened it sees it.
class LevelChestPanel final : public engine::Component {
 public:
  static constexpr float epicChance = 0.02f;
  static constexpr float rareChance = 0.1f;
  static constexpr float kHideDelay = 0.8f;
  static constexpr const char* kOpeningCountKey = "LevelChestsOpeningCount";

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void set_itemsMap(const core::ItemsMap* map) { itemsMap_ = map; }
  // The draw for r in [0, 1]: an account's first chest a rare chest-type item, then epic up to
  // epicChance, rare up to rareChance, else common. None, logged, when the list is empty.
  std::pair<const core::Item*, int> GenerateReward(float r);
  void OnCloseClick();

  bool isOpen() const { return isOpen_; }
  int pointNum() const { return pointNum_; }
  LevelChestPanelSlot* slot() const { return slot_.get(); }
  bool up() const;

 private:
  void OnChestInteract(const int& point);
  void OnRewardGet(const std::pair<int, int>& reward);
  void Show();
  void Hide();
  engine::Routine HideLater();
  const core::ItemsMap* Catalogue() const;

  engine::Ref<LevelChestPanelSlot> slot_;
  engine::Ref<LevelChestPanelAnimation> panelAnimation_;
  engine::Ref<engine::Button> closeButton_;
  const core::ItemsMap* itemsMap_ = nullptr;
  bool isOpen_ = false;
  bool hiding_ = false;
  int pointNum_ = -1;
  std::map<int, std::pair<const core::Item*, int>> generatedItems_;
  core::Subscriptions subs_;
};

}  // namespace shop
