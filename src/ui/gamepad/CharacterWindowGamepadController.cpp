/*
 * Moves a highlight through a list of perks with the pad's left and right. Perks enter and leave
 * through AddPerk, RemovePerk and ClearPerks, while perkNum_ is just a number that
 * SelectCurrentPerk brings into range when it is used. Activate takes the pad a frame later, and
 * Deactivate undoes the highlight and the hint.
 */
#include "src/ui/gamepad/CharacterWindowGamepadController.h"

#include <algorithm>

#include "engine/input/InputActions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/perks/PerkUIElement.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/WrapIndex.h"

namespace ui {

void CharacterWindowGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("GamepadTooltip", &CharacterWindowGamepadController::gamepadTooltipCnvsGr_);
}

void CharacterWindowGamepadController::Awake() {
  subs_.Add<core::GameMenuActiveEvent>(this, &CharacterWindowGamepadController::OnGameMenuActive);
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(0);
}

void CharacterWindowGamepadController::Start() { perkNum_ = 0; }

void CharacterWindowGamepadController::Update() {
  if (!IsActive() || isGameMenuActive_) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  const int step = (actions.GetActionDown(PadActions::kRight) ? 1 : 0) - (actions.GetActionDown(PadActions::kLeft) ? 1 : 0);
  if (step == 0) return;
  // May leave the list for a moment: with 5 perks, 4 + 1 = 5, which SelectCurrentPerk wraps to 0.
  perkNum_ += step;
  SelectCurrentPerk();
}

void CharacterWindowGamepadController::OnGameMenuActive(const bool& active) { isGameMenuActive_ = active; }

void CharacterWindowGamepadController::Activate() {
  // A second call replaces a pending start instead of running beside it.
  if (activating_) StopCoroutine(activating_);
  activating_ = StartCoroutine(ActivateNextFrame());
}

engine::Routine CharacterWindowGamepadController::ActivateNextFrame() {
  co_await engine::NextFrame{};
  activating_ = {};
  SelectCurrentPerk();
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(1);
  GamepadWindowController::Activate();
}

void CharacterWindowGamepadController::Deactivate() {
  // A pending start must not take the pad after this.
  if (activating_) StopCoroutine(activating_);
  activating_ = {};
  for (const auto& perk : perks_) {
    if (perks::PerkUIElement* element = perk.get()) element->Deselect();
  }
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(0);
  GamepadWindowController::Deactivate();
}

void CharacterWindowGamepadController::AddPerk(perks::PerkUIElement& perk) { perks_.emplace_back(&perk); }

void CharacterWindowGamepadController::RemovePerk(perks::PerkUIElement& perk) {
  // perkNum_ is left as it is, so it may now mean another perk or lie past the end until the next
  // SelectCurrentPerk.
  std::erase_if(perks_, [&](const engine::Ref<perks::PerkUIElement>& listed) { return listed.get() == &perk; });
}

void CharacterWindowGamepadController::ClearPerks() { perks_.clear(); }

void CharacterWindowGamepadController::SelectCurrentPerk() {
  perkNum_ = WrapIndex(perkNum_, static_cast<int>(perks_.size()));
  for (const auto& perk : perks_) {
    if (perks::PerkUIElement* element = perk.get()) element->Deselect();
  }
  // With no perks, 0 fails this test and nothing is indexed.
  if (perkNum_ < static_cast<int>(perks_.size())) {
    if (perks::PerkUIElement* element = perks_[static_cast<std::size_t>(perkNum_)].get()) element->Select(true);
  }
}

}  // namespace ui
