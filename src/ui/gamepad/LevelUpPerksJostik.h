#pragma once
#include <vector>

#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace perks {
class LevelupButtonController;
}

namespace ui {

// The pad's side of the level-up window, on the window's object: one perk button highlighted at a
// time among those the window holds; left and right move it round, use picks it.
class LevelUpPerksJostik final : public GamepadWindowController {
 public:
  void Awake() override;
  void Update() override;

  // Takes the buttons the window holds now and highlights the current one.
  void Activate() override;
  void Deactivate() override;
  // Takes the index round the buttons, then highlights only its button.
  void SelectCurrentButton();
  void ApplyCurrentButton();

  int currButton() const { return currButton_; }
  void set_currButton(int index) { currButton_ = index; }
  bool isSelectingMode() const { return isSelectingMode_; }

 private:
  void TakeButtons();
  bool ButtonsChanged() const;
  void OnGameMenu(const bool& open) { isGameMenuActive_ = open; }

  engine::Ref<engine::Transform> buttonsRoot_;
  std::vector<engine::Ref<perks::LevelupButtonController>> buttons_;
  engine::Ref<engine::GameObject> gamepadTooltip_;
  bool isSelectingMode_ = false;
  int currButton_ = 0;
  bool isGameMenuActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
