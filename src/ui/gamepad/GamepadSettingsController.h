#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/input/StickSteps.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
namespace settings {
class bl_AllOptionsPro;
}

namespace ui {

class GamepadSettingsTabController;

// The pad's way through the run's options window. While the window shows, the first pad press
// takes the pad and shows the hints; then the shoulders (Page Up and Down) change tab, up and down
// frame a row, left and right step a row's arrows, use opens a dropdown or slider or flips a switch,
// and back closes what is open, or else the window. In an open dropdown up and down mark an option
// and use picks it; on a slider left and right move it while held.
class GamepadSettingsController final : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Does nothing: the first pad press in the shown window takes the pad.
  void Activate() {}
  // Lets go of the current tab, its frames and its row, and hides the hints.
  void Deactivate();
  // Wraps index against the tabs, switches the page and marks its tab; every tab lets go of the pad,
  // and while navigating the new tab takes it on its framed row.
  void ChooseTab(int index);

  int curTabNum() const { return curTabNum_; }
  bool isActive() const { return isActive_; }
  GamepadSettingsTabController* CurrentTab() const;

 private:
  struct PadInput {
    int across = 0;  // pressed this frame: -1 left, 1 right
    int down = 0;    // pressed this frame: 1 down the list, -1 up
    int held = 0;    // held: -1 left, 1 right
    int tab = 0;     // -1 previous, 1 next
    bool use = false;
    bool back = false;
    bool any() const { return across != 0 || down != 0 || tab != 0 || use || back; }
  };
  PadInput ReadPad();
  void TakePad();
  void DriveOpenElement(GamepadSettingsTabController& tab, const PadInput& pad);
  void DriveRows(GamepadSettingsTabController& tab, const PadInput& pad);
  void OnShowChange(bool shown);
  engine::Routine LeaveElement();

  std::vector<engine::Ref<engine::Button>> tabs_;
  std::vector<engine::Ref<GamepadSettingsTabController>> tabsControllers_;
  engine::Ref<engine::CanvasGroup> tooltipCnvsGrp_;
  engine::Ref<settings::bl_AllOptionsPro> settingsController_;
  int curTabNum_ = 0;
  bool isActive_ = false;
  bool leaving_ = false;
  engine::StickSteps stick_;
  std::uint64_t showListener_ = 0;
};

}  // namespace ui
