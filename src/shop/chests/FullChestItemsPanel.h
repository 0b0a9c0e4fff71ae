#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/ChestReward.h"

namespace engine {
class CanvasGroup;
class Transform;
class WidgetTable;
}  // namespace engine

namespace shop {

class ChestItemSlot;

// The summary that ends each chest of the opening: one tile per reward popping in one after
// another; closing it hands control back to the opening panel. Tiles are kept and reused.
class FullChestItemsPanel final : public engine::Component {
 public:
  static constexpr float kTileDelay = 0.1f;

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void InterruptAnimation();
  void OnCloseClick();

  bool shown() const;
  bool filling() const { return static_cast<bool>(filling_); }
  bool closeShown() const;
  // The tiles on show, in order.
  std::vector<ChestItemSlot*> tiles() const;

 private:
  void OnOpenPanel(const ChestReward& reward);
  engine::Routine InstItems();
  ChestItemSlot* TakeTile();
  void ReleaseTiles();
  void End();

  engine::Ref<engine::GameObject> interruptButton_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::GameObject> closeButton_;
  engine::Coroutine filling_;
  ChestReward reward_;
  std::vector<engine::Ref<ChestItemSlot>> pool_;
  std::size_t used_ = 0;
  core::Subscriptions subs_;
};

}  // namespace shop
