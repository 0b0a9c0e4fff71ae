#include "src/hud/ChoseSkillPanelController.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManager.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SpellBookRow.h"
#include "src/skills/core/UISpellInfo.h"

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
  t.Click("Frame/CloseButton", &ChoseSkillPanelController::Hide);
}

void ChoseSkillPanelController::Awake() {
  group_ = GetComponent<engine::CanvasGroup>();
  Hide();
}

bool ChoseSkillPanelController::isShown() const {
  const engine::CanvasGroup* group = group_.get();
  return group && group->shown();
}

void ChoseSkillPanelController::Hide() {
  if (engine::CanvasGroup* group = group_.get()) group->SetShown(false);
  choices_.clear();
  if (engine::GameObject* content = content_.get()) engine::UiBuilder::Clear(content->transform());
}

void ChoseSkillPanelController::ShowPanel(skills::SpellSlot spellType) {
  Hide();
  const std::optional<std::int32_t> slot = SlotOf(spellType);
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  engine::GameObject* content = content_.get();
  if (!slot || !skills || !content) return;
  slotIndex_ = *slot;
  const skills::UISpellInfo* current = skills->GetSlotSpellInfo(slotIndex_);
  for (const skills::UISpellInfo& info : skills->SpellDataBase()) {
    if (!info.isActive || info.spellType != spellType || &info == current) continue;
    engine::GameObject* made = engine::Layouts::Instantiate(kRowLayout, &content->transform());
    auto* row = made ? made->GetComponent<skills::SpellBookRow>() : nullptr;
    auto* button = made ? made->GetComponent<engine::Button>() : nullptr;
    if (!row || !button) {
      engine::Log::Error("ChoseSkillPanelController: the " + std::string(kRowLayout) + " layout makes no row");
      return;
    }
    row->Bind(&info);
    const std::size_t choice = choices_.size();
    choices_.push_back(&info);
    button->onClick().AddListener([this, choice] { Choose(choice); });
  }
  if (engine::CanvasGroup* group = group_.get()) group->SetShown(true);
}

void ChoseSkillPanelController::Choose(std::size_t choice) {
  if (choice >= choices_.size()) return;
  core::SkillDroppedOnMainSlotEventArgs args(choices_[choice], slotIndex_ + 1);
  Hide();
  core::GlobalEventManager::Get().GetEvent<core::SkillDroppedOnMainSlotEvent>().Publish(&args);
}

}  // namespace hud
