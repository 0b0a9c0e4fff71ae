#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The counter of rewards left in the chest on show; its user sets it first, Reduce has no floor.
class RewardsCount final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetCount(int n);
  void Reduce();
  void Show();
  void Hide();
  int rewardsCount() const { return rewardsCount_; }
  bool shown() const;

 private:
  void Refresh();

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Text> count_;
  int rewardsCount_ = 0;
};

}  // namespace shop
