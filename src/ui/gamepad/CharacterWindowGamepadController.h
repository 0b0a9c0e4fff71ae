#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}
namespace perks {
class PerkUIElement;
}

namespace ui {

// The pad's side of the hero's perk list: one perk highlighted at a time with its tooltip, and the
// pad hint. Taking the pad highlights the current perk a frame later; while it has the pad, left
// and right step through the perks.
class CharacterWindowGamepadController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void Update() override;

  void Activate() override;
  void Deactivate() override;

  void AddPerk(perks::PerkUIElement& perk);
  void RemovePerk(perks::PerkUIElement& perk);
  void ClearPerks();
  // Wraps perkNum into the list, then shows only that perk selected for the pad.
  void SelectCurrentPerk();
  void SetPerkNum(int perkNum) { perkNum_ = perkNum; }

  int perkNum() const { return perkNum_; }
  bool isGameMenuActive() const { return isGameMenuActive_; }

 private:
  void OnGameMenuActive(const bool& active);
  engine::Routine ActivateNextFrame();

  std::vector<engine::Ref<perks::PerkUIElement>> perks_;
  int perkNum_ = 0;
  bool isGameMenuActive_ = false;
  engine::Ref<engine::CanvasGroup> gamepadTooltipCnvsGr_;
  engine::Coroutine activating_;
  core::Subscriptions subs_;
};

}  // namespace ui
