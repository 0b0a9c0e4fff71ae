#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The highlight of one start perk of the hero info panel: a frame when the gamepad picks the
// entry, a lit background otherwise.
class StartPerkSelectController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Select(bool gamepad);
  // Clears both; nothing without a frame.
  void Deselect();

  engine::CanvasGroup* frameCnvsGrp() const { return frameCnvsGrp_.get(); }
  engine::CanvasGroup* bgCnvsGrp() const { return bgCnvsGrp_.get(); }

 private:
  engine::Ref<engine::CanvasGroup> frameCnvsGrp_;
  engine::Ref<engine::CanvasGroup> bgCnvsGrp_;
};

}  // namespace ui
