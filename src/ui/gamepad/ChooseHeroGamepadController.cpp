/*
 * Drives the hero choice window with the pad, over three rows of which one has the pad at a time:
 * heroes, difficulty and perks. Update passes left and right to Move, changes rows on up and down,
 * and presses the choose button on use. Moving to another hero shows it through the
 * SelectHeroController and shuts the perk row until OnHeroSet reports the hero and lists its
 * perks. Game menu and window events arrive through subscriptions made in Awake.
 */
#include "src/ui/gamepad/ChooseHeroGamepadController.h"

#include <cstddef>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tooltip.h"
#include "src/items/HeroIcon.h"
#include "src/items/HeroInfoPanelController.h"
#include "src/items/SelectHeroController.h"
#include "src/items/SelectHeroEvents.h"
#include "src/items/StartPerkInfoPanelController.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/WrapIndex.h"

namespace ui {

void ChooseHeroGamepadController::Awake() {
  selectHeroController_ = GetComponent<items::SelectHeroController>();
  if (items::SelectHeroController* choice = selectHeroController_.get()) {
    heroInfoPanelController_ = choice->heroInfoPanelController();
    // The callback holds a ref and not this, so a call after the pad object is gone does nothing.
    heroSetListener_ = choice->onHeroSet.Subscribe(
        [self = engine::Ref<ChooseHeroGamepadController>(this)](int number, const perks::GenetatedHero& hero) {
          if (ChooseHeroGamepadController* pad = self.get()) pad->OnHeroSet(number, hero);
        });
  }
  // A path not found leaves the ref empty, and each use of it checks for that.
  if (engine::Transform* choose = transform().Find("Window/Frame/Choose")) chooseBtn_ = choose->GetComponent<engine::Button>();
  if (engine::Transform* hint = transform().Find("Window/Frame/GamepadHint")) tooltipCnvsGrp_ = hint->GetComponent<engine::CanvasGroup>();
  subs_.Add<core::ChoseHeroWindowActivityEvent>(this, &ChooseHeroGamepadController::OnWindowActivity);
  subs_.Add<core::GameMenuActiveEvent>(this, &ChooseHeroGamepadController::OnGameMenu);
}

void ChooseHeroGamepadController::OnDestroy() {
  if (items::SelectHeroController* choice = selectHeroController_.get()) choice->onHeroSet.Unsubscribe(heroSetListener_);
}

void ChooseHeroGamepadController::set_difficultSelect(DifficultSelect* row) { difficultSelect_ = row; }

std::vector<items::HeroIcon*> ChooseHeroGamepadController::Icons() const {
  const items::SelectHeroController* choice = selectHeroController_.get();
  return choice ? choice->heroIcons() : std::vector<items::HeroIcon*>{};
}

void ChooseHeroGamepadController::OnWindowActivity(const bool& open) { FollowWindow(open); }

void ChooseHeroGamepadController::Activate() {
  if (activation_) StopCoroutine(activation_);
  activation_ = StartCoroutine(WaitAndActivate());
}

engine::Routine ChooseHeroGamepadController::WaitAndActivate() {
  co_await engine::NextFrame{};
  activation_ = {};
  HighlineHero();
  if (engine::CanvasGroup* hint = tooltipCnvsGrp_.get()) hint->set_alpha(1);
  GamepadWindowController::Activate();
}

void ChooseHeroGamepadController::Deactivate() {
  // Otherwise a pending start would highlight a hero and take the pad a frame after it was given
  // up.
  if (activation_) StopCoroutine(activation_);
  activation_ = {};
  engine::Tooltip::Get().Hide();
  DeselectPerks();
  if (engine::CanvasGroup* hint = tooltipCnvsGrp_.get()) hint->set_alpha(0);
  GamepadWindowController::Deactivate();
}

// Marks the icon only; unlike SelectHero, it does not show the hero.
void ChooseHeroGamepadController::HighlineFirstHero() {
  curHeroNumber_ = 0;
  curPerk_ = 0;
  HighlineHero();
}

void ChooseHeroGamepadController::HighlineHero() {
  const std::vector<items::HeroIcon*> icons = Icons();
  if (icons.empty()) return;
  for (items::HeroIcon* icon : icons) icon->Deselect();
  // Brings a number from a longer list into range: 7 with 5 icons becomes 2. It must not be
  // negative, as % keeps the sign.
  curHeroNumber_ %= static_cast<int>(icons.size());
  icons[static_cast<std::size_t>(curHeroNumber_)]->Select();
}

void ChooseHeroGamepadController::SelectHero() {
  if (Icons().empty()) return;
  HighlineHero();
  if (items::SelectHeroController* choice = selectHeroController_.get()) choice->ShowHero(curHeroNumber_);
  // Perks of the hero left behind. This comes after ShowHero, so it would also wipe a list that
  // OnHeroSet filled during that call; the perk row opens with the next OnHeroSet.
  perks_.clear();
  hasPerks_ = false;
}

// Sets all three flags from one value, so exactly one row has the pad afterwards.
void ChooseHeroGamepadController::ChooseRow(Row row) {
  engine::Tooltip::Get().Hide();
  isHeroChoosing_ = row == Row::heroes;
  isDifficultChoosing_ = row == Row::difficult;
  isPerkChoosing_ = row == Row::perks;
}

void ChooseHeroGamepadController::SelectHeroes() { ChooseRow(Row::heroes); }

void ChooseHeroGamepadController::SelectDifficult() { ChooseRow(Row::difficult); }

void ChooseHeroGamepadController::SelectPerks() {
  // Down stays on the difficulty row until the hero's perks are listed.
  if (!hasPerks_) return;
  ChooseRow(Row::perks);
  SelectPerk();
}

void ChooseHeroGamepadController::SelectPerk() {
  if (perks_.empty()) return;
  DeselectPerks();
  // curPerk_ may come in as -1 or past the end, from Move or from a hero with more perks.
  curPerk_ = WrapIndex(curPerk_, static_cast<int>(perks_.size()));
  if (items::StartPerkInfoPanelController* perk = perks_[static_cast<std::size_t>(curPerk_)].get()) perk->Select();
}

void ChooseHeroGamepadController::DeselectPerks() {
  for (const engine::Ref<items::StartPerkInfoPanelController>& perk : perks_) {
    if (items::StartPerkInfoPanelController* shown = perk.get()) shown->Deselect();
  }
}

void ChooseHeroGamepadController::OnHeroSet(int number, const perks::GenetatedHero&) {
  curHeroNumber_ = number;
  perks_.clear();
  if (const items::HeroInfoPanelController* info = heroInfoPanelController_.get()) {
    for (items::StartPerkInfoPanelController* perk : info->GetCurPerks()) perks_.emplace_back(perk);
  }
  hasPerks_ = true;
}

// Left and right within the row that has the pad; heroes and perks wrap round.
void ChooseHeroGamepadController::Move(int step) {
  if (isHeroChoosing_) {
    const int count = static_cast<int>(Icons().size());
    if (count == 0) return;
    // Adding count keeps the left step from going negative: with 5 heroes, (0 - 1 + 5) % 5 = 4.
    curHeroNumber_ = (curHeroNumber_ + step + count) % count;
    SelectHero();
  } else if (isDifficultChoosing_) {
    if (DifficultSelect* row = difficultSelect_.get()) step > 0 ? row->SelectNextDifficult() : row->SelectPrevDifficult();
  } else {
    curPerk_ += step;
    SelectPerk();
  }
}

void ChooseHeroGamepadController::Update() {
  if (!IsActive() || isGameMenuOpen_ || isInviteGroupPanel_) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  if (actions.GetActionDown(PadActions::kRight)) Move(1);
  if (actions.GetActionDown(PadActions::kLeft)) Move(-1);
  // The rows run down: heroes, difficulty, perks.
  if (actions.GetActionDown(PadActions::kDown)) {
    // The else keeps one press to one row; two separate tests could run on from heroes to perks.
    if (isHeroChoosing_) {
      SelectDifficult();
    } else if (isDifficultChoosing_) {
      SelectPerks();
    }
  }
  if (actions.GetActionDown(PadActions::kUp)) {
    if (isPerkChoosing_) {
      // Clears the mark on the perk, which ChooseRow leaves alone.
      DeselectPerks();
      SelectDifficult();
    } else if (isDifficultChoosing_) {
      SelectHeroes();
    }
  }
  if (actions.GetActionDown(PadActions::kUse)) {
    if (engine::Button* choose = chooseBtn_.get(); choose && choose->interactable()) choose->Press();
  }
}

}  // namespace ui
