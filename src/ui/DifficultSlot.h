#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// One button of the difficulty row, standing for the difficulty index its row gives it; a click
// selects it.
class DifficultSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetIndex(int index) { index_ = index; }
  int index() const { return index_; }

  // Plays "HeroSelecting", tells the row (which clears every highlight), lights this slot and
  // makes its index the chosen difficulty.
  void Select();
  void ShowFrame();
  void HideFrame();
  bool isFrameShown() const;

  engine::Signal<int>& onSlotSelect() { return onSlotSelect_; }

 private:
  int index_ = 0;
  engine::Ref<engine::GameObject> selectingFrame_;
  engine::Ref<engine::GameObject> selectingBg_;
  engine::Signal<int> onSlotSelect_;
};

}  // namespace ui
