#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

class GoldItemSlot;

// The season's gold items that the premium track's random gold-item rewards draw from, with the
// ones the player owns marked.
class GoldItemsCollectionPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const { return shown_; }
  const std::vector<engine::Ref<GoldItemSlot>>& goldItemsSlots() const { return slots_; }

  void Show();
  void Hide();

 private:
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Transform> slotsParent_;
  std::vector<engine::Ref<GoldItemSlot>> slots_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
