#pragma once
#include <vector>

#include "engine/Ref.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}
namespace perks {
class ChoseElementController;
}

namespace ui {

// The librarian panel's pad side: one card highlighted at a time. The panel hands it the cards
// of each choice and takes the pad back when it hides.
class ScrollOfLibrarianGamepadController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Deactivate() override;

  void SetSkills(const std::vector<engine::Ref<perks::ChoseElementController>>& skills);
  // Past either end the highlight wraps round.
  void SelectCurrentElement();
  void set_currSkill(int index) { currSkill_ = index; }
  int currSkill() const { return currSkill_; }
  bool isSelecting() const { return isSelecting_; }

 private:
  std::vector<engine::Ref<perks::ChoseElementController>> skills_;
  int currSkill_ = 0;
  bool isSelecting_ = false;
  engine::Ref<engine::CanvasGroup> tooltipCnvsGr_;
};

}  // namespace ui
