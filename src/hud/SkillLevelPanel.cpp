/*
 * Carries one offer from opening to choice. A showing needs the slot id and both callbacks set and
 * the cell filled by PrepareChosePanel; a click then applies its choice, passes inventorySlotID_
 * to the matching callback and ends in Hide. isOpen_ guards the bookkeeping shared with the HUD:
 * one opening adds one to the open window count, and one closing, or destruction while open, gives
 * it back. The hero's components are looked up on demand through TakeHero, because the hero may
 * not exist when the panel does.
 */
#include "src/hud/SkillLevelPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/gamepad/SkillLevelGamepadController.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/hud/HUDManager.h"
#include "src/hud/SkillLevelChoseButton.h"
#include "src/items/SkillLevel.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace hud {

namespace {
constexpr const char* kImproveDescription = "tkImproveSkillDamage";

engine::GameObject* PanelHero() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  return director ? director->GetCurrentPlayer() : nullptr;
}
}  // namespace

void SkillLevelPanel::BindWidgets(engine::WidgetTable& t) {
  // The same path is bound twice because one object carries both the Button and the cell
  // component.
  t.Widget("Frame/IncreaseButton", &SkillLevelPanel::increaseSkillLevelButton_);
  t.Widget("Frame/IncreaseButton", &SkillLevelPanel::skillLevelChoseButton_);
  t.Click("Frame/IncreaseButton", &SkillLevelPanel::OnIncreaseSkillLevel);
  t.Click("Frame/LearnRandomButton", &SkillLevelPanel::OnLearRandomSkill);
  t.Click("Frame/CloseButton", &SkillLevelPanel::Hide);
}

SkillLevelPanel* SkillLevelPanel::Get() { return engine::Singleton<SkillLevelPanel>::Get(); }

void SkillLevelPanel::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
}

void SkillLevelPanel::OnDestroy() {
  // A panel that goes while open gives its window back.
  if (isOpen_) {
    if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  }
  onLearnRandomSkill_ = nullptr;
  onIncreaseSkillLevel_ = nullptr;
}

void SkillLevelPanel::SetChoseActions(Choice onLearnRandomSkill, Choice onIncreaseSkillLevel) {
  onLearnRandomSkill_ = std::move(onLearnRandomSkill);
  onIncreaseSkillLevel_ = std::move(onIncreaseSkillLevel);
}

// Looks the hero up again whenever either reference is empty, so a call made before the hero
// exists returns false and a later one can still succeed. Both references may be used without
// further checks only after it returns true.
bool SkillLevelPanel::TakeHero() {
  if (!skillLevel_ || !skillController_) {
    if (engine::GameObject* hero = PanelHero()) {
      skillLevel_ = hero->GetComponent<items::SkillLevel>();
      skillController_ = hero->GetComponent<skills::SkillController>();
    }
  }
  return skillLevel_ && skillController_;
}

void SkillLevelPanel::PrepareChosePanel() {
  SkillLevelChoseButton* chooser = skillLevelChoseButton_.get();
  engine::Button* increase = increaseSkillLevelButton_.get();
  if (!chooser || !increase) return;
  chooser->ResetHighlights();
  // A non-null main implies that TakeHero succeeded, which is why skillLevel_ is used below
  // without a check of its own.
  const skills::UISpellInfo* main = TakeHero() ? skillController_->GetSlotSpellInfo(skills::SkillController::mainSlotId) : nullptr;
  if (!main || !main->skillDescription) {
    chooser->SetEmptySkill();
    increase->set_interactable(false);
    return;
  }
  chooser->SetTitle(main->nameLocalizationKey);
  chooser->SetImage(main->skillDescription->icon);
  chooser->SetDescription(kImproveDescription);
  const bool atMaximum = skillLevel_->IsMaxLevel(main->skillDescription);
  // Must follow SetDescription, whose text it overwrites; the title and icon of the maxed skill
  // stay.
  if (atMaximum) chooser->SetMaxLevelDescription();
  increase->set_interactable(!atMaximum);
}

void SkillLevelPanel::Show() {
  // A repeated Show must not count the same window twice in the HUD.
  if (isOpen_) return;
  isOpen_ = true;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Open();
  if (auto* pad = GetComponent<ui::SkillLevelGamepadController>()) pad->FollowWindow(true);
}

void SkillLevelPanel::Hide() {
  // Every showing sets its choices again.
  onLearnRandomSkill_ = nullptr;
  onIncreaseSkillLevel_ = nullptr;
  // The callbacks are dropped before this check, so hiding a closed panel still discards choices
  // that were set but never shown.
  if (!isOpen_) return;
  isOpen_ = false;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Close();
  // Takes off both the background and the frame that Select lit; ResetHighlights at the next
  // filling clears only the background.
  if (SkillLevelChoseButton* chooser = skillLevelChoseButton_.get()) chooser->Deselect();
  if (auto* pad = GetComponent<ui::SkillLevelGamepadController>()) pad->FollowWindow(false);
}

void SkillLevelPanel::OnIncreaseSkillLevel() {
  const skills::UISpellInfo* main = TakeHero() ? skillController_->GetSlotSpellInfo(skills::SkillController::mainSlotId) : nullptr;
  // The button is off for these; a click routed anyway changes nothing.
  if (!isOpen_ || !main || !main->skillDescription || skillLevel_->IsMaxLevel(main->skillDescription)) return;
  // The level rises before the callback runs, so the callback already sees the new one.
  skillLevel_->IncreaseLevel(main->skillDescription);
  // Calls a copy, because a callback that closes the panel makes Hide empty the member while the
  // function is still running.
  if (const Choice onIncrease = onIncreaseSkillLevel_) onIncrease(inventorySlotID_);
  engine::GameObject& hero = skillLevel_->gameObject();
  if (engine::GameObject* fx = core::PoolsManager::Inst(kApplyFx, hero.transform().position(), hero.transform().rotation())) {
    core::PoolsManager::Despawn(fx, kApplyFxSeconds);
  }
  engine::AudioManager::Get().Play(kApplySound, &hero.transform());
  // If the callback has already closed the panel, this call finds isOpen_ false and does not give
  // the window back a second time.
  Hide();
}

void SkillLevelPanel::OnLearRandomSkill() {
  if (!isOpen_) return;
  // Copied for the same reason as in OnIncreaseSkillLevel. Learning the spell is left to the
  // callback; without one the panel just closes.
  if (const Choice onLearn = onLearnRandomSkill_) onLearn(inventorySlotID_);
  Hide();
}

}  // namespace hud
