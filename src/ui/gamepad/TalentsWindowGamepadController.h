#pragma once
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace heroes {
class TalantItemController;
}

namespace ui {

// The pad's side of the talents window: taking the pad highlights the start cell a frame later
// and shows the pad hint; letting it go clears both. The game menu being open keeps it off.
class TalentsWindowGamepadController final : public GamepadWindowController {
 public:
  enum class Direction { left = 0, right = 1, top = 2, down = 3, none = 4 };
  static constexpr int kStartTalentIndex = 9;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Activate() override;
  void Deactivate() override;
  // Highlights the cell at talentIndex, or the one before when that is not shown.
  void SelectTalantElement(Direction direction);
  void DeselectTalents();
  void OnGameMenu(const bool& open);

  void set_talants(std::vector<engine::Ref<heroes::TalantItemController>> talants) { talants_ = std::move(talants); }
  void set_startTalentIndex(int index) { startTalentIndex_ = index; }
  int talentIndex() const { return talentIndex_; }
  bool isGameMenuOpen() const { return isGameMenuOpen_; }

 private:
  engine::Routine ActivateNextFrame();
  heroes::TalantItemController* CellAt(int index) const;

  bool isGameMenuOpen_ = false;
  std::vector<engine::Ref<heroes::TalantItemController>> talants_;
  engine::Ref<engine::CanvasGroup> tooltipCanvasGr_;
  int talentIndex_ = 0;
  int oldTalentIndex_ = 0;
  int startTalentIndex_ = kStartTalentIndex;
  engine::Coroutine activating_;
  core::Subscriptions subs_;
};

}  // namespace ui
