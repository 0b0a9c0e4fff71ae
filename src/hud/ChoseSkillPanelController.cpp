/*
 * Fills, shows and closes the replacement chooser. ShowPanel begins with HidePanel, reaches the
 * hero's skill controller through GameManager, makes one entry for each spell that qualifies and
 * starts a coroutine that watches for a press outside. isPanelOpen_ links the two sides: HidePanel
 * clears it and the coroutine's loop ends at its next test. The pointer handlers keep
 * isPointerUpPanel_, by which the loop tells a press on the panel from one beside it.
 */
#include "src/hud/ChoseSkillPanelController.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/ui/widgets/ReplacementSkillSlot.h"

namespace hud {

namespace {
// The action bar's slot of a kind; passives and items have none there.
std::optional<std::int32_t> SlotOf(skills::SpellSlot kind) {
  using skills::SkillController;
  switch (kind) {
    case skills::SpellSlot::main:
      return SkillController::mainSlotId;
    case skills::SpellSlot::advance:
      return SkillController::advanceSlotId;
    case skills::SpellSlot::support:
      return SkillController::supportSlotId;
    case skills::SpellSlot::ultimate:
      return SkillController::ultSlotId;
    default:
      return std::nullopt;
  }
}
}  // namespace

void ChoseSkillPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/Content", &ChoseSkillPanelController::content_);
  t.Click("Frame/CloseButton", &ChoseSkillPanelController::HidePanel);
}

void ChoseSkillPanelController::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  // Needs canvasGroup_ already set: HidePanel skips the hiding when the reference is empty.
  HidePanel();
}

// Also works on a closed panel, as in Awake and at the start of ShowPanel. It leaves the
// outside-press coroutine alone, which ends by itself once it sees isPanelOpen_ false.
void ChoseSkillPanelController::HidePanel() {
  isPanelOpen_ = false;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  curSpellSlots_.clear();
  if (engine::GameObject* content = content_.get()) engine::UiBuilder::Clear(content->transform());
}

void ChoseSkillPanelController::ShowPanel(skills::SpellSlot spellType) {
  HidePanel();
  const std::optional<std::int32_t> slot = SlotOf(spellType);
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  engine::GameObject* content = content_.get();
  if (!slot || !skills || !content) return;
  const skills::UISpellInfo* current = skills->GetSlotSpellInfo(*slot);
  for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
    // The slotted spell is recognised by address, so GetSlotSpellInfo has to point into the same
    // list that SpellDataBase returns. With a null current this test leaves nothing out.
    if (!info.isActive || info.spellType != spellType || &info == current) continue;
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotLayout, &content->transform());
    auto* entry = made ? made->GetComponent<ui::ReplacementSkillSlot>() : nullptr;
    if (!entry) {
      engine::Log::Error("ChoseSkillPanelController: the " + std::string(kSlotLayout) + " layout makes no entry");
      // Entries made before the failure stay in the list and are still shown.
      break;
    }
    entry->SetSlot(&info, *slot, this, skills);
    curSpellSlots_.emplace_back(entry);
  }
  if (curSpellSlots_.empty()) return;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
  isPanelOpen_ = true;
  // HidePanel does not reset this flag. A true left from the last showing would make the loop
  // ignore presses outside until the pointer next left the panel.
  isPointerUpPanel_ = false;
  // A loop from the previous showing may still be waiting for its frame; it would find
  // isPanelOpen_ true again and run on beside the new one.
  if (outsideCheck_) StopCoroutine(outsideCheck_);
  outsideCheck_ = StartCoroutine(CloseOnOutsidePress());
}

engine::Routine ChoseSkillPanelController::CloseOnOutsidePress() {
  // The press that opened the chooser is over before the check starts.
  co_await engine::NextFrame{};
  while (isPanelOpen_) {
    if (engine::Input::GetMouseButtonDown(0) && !isPointerUpPanel_) HidePanel();
    co_await engine::NextFrame{};
  }
  // Drops the finished coroutine's handle, so the next ShowPanel has nothing to stop.
  outsideCheck_ = {};
}

std::vector<const skills::UISpellInfo*> ChoseSkillPanelController::choices() const {
  std::vector<const skills::UISpellInfo*> spells;
  for (const engine::Ref<ui::ReplacementSkillSlot>& entry : curSpellSlots_) {
    if (const ui::ReplacementSkillSlot* slot = entry.get()) spells.push_back(slot->spell());
  }
  return spells;
}

void ChoseSkillPanelController::Choose(std::size_t choice) {
  if (choice >= curSpellSlots_.size()) return;
  if (ui::ReplacementSkillSlot* entry = curSpellSlots_[choice].get()) entry->ActivateSkill();
}

}  // namespace hud
