#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class GameObject;
}
namespace hud {
class SkillLevelChoseButton;
}

namespace ui {

// The pad's side of the skill level window, on the window's object: its choice buttons in order,
// the current one highlighted; left and right move without going round, use takes it.
class SkillLevelGamepadController final : public GamepadWindowController {
 public:
  void Awake() override;
  void Update() override;

  // The pad is taken a frame later.
  void Activate() override;
  void Deactivate() override;
  void SelectCurBtn();
  void UseCurBtn();

  int curBtnNum() const { return curBtnNum_; }
  void set_curBtnNum(int index) { curBtnNum_ = index; }
  std::size_t buttonCount() const { return buttons_.size(); }

 private:
  engine::Routine WaitAndActivate();

  std::vector<engine::Ref<hud::SkillLevelChoseButton>> buttons_;
  engine::Ref<engine::GameObject> gamepadTooltip_;
  int curBtnNum_ = 0;
  engine::Coroutine activation_;
};

}  // namespace ui
