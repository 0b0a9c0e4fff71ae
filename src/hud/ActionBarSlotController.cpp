/*
 * Connects the four spell slots of the bar to the event bus and to the key bindings. Start gives
 * each slot its spell type, subscribes, and then fills in the key labels. From then on events
 * drive the slots: a changed skill is assigned to its slot and may be published onward, and a drag
 * marks which slots accept the spell. The slot index is what joins the action names, the spell
 * types and the widgets.
 */
#include "src/hud/ActionBarSlotController.h"

#include <string_view>

#include "engine/input/InputActions.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HotKeyController.h"
#include "src/hud/SlotController.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/skills/SkillEvents.h"

namespace hud {

namespace {
// Pairs an input action with the spell type of the slot it triggers.
struct SlotOf {
  std::string_view action;
  skills::SpellSlot type;
};
// In bar order.
constexpr SlotOf kSlots[ActionBarSlotController::kSlotCount] = {
    {"MainSpell", skills::SpellSlot::main},
    {"AdvanceSpell", skills::SpellSlot::advance},
    {"SupportSpell", skills::SpellSlot::support},
    {"UltimateSpell", skills::SpellSlot::ultimate},
};
}  // namespace

// The order has to match kSlots, because one index is used for both: index 2 is "SupportSpell"
// there and supportSlot_ here.
constexpr std::array<ActionBarSlotController::SlotMember, ActionBarSlotController::kSlotCount>
ActionBarSlotController::kSpellSlots() {
  return {&ActionBarSlotController::mainSlot_, &ActionBarSlotController::advanceSlot_,
          &ActionBarSlotController::supportSlot_, &ActionBarSlotController::ultimateSlot_};
}

void ActionBarSlotController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Slots/Main", &ActionBarSlotController::mainSlot_);
  t.Widget("Slots/Advance", &ActionBarSlotController::advanceSlot_);
  t.Widget("Slots/Support", &ActionBarSlotController::supportSlot_);
  t.Widget("Slots/Ultimate", &ActionBarSlotController::ultimateSlot_);
}

void ActionBarSlotController::Start() {
  for (int i = 0; i < kSlotCount; ++i) {
    // The types come first, since both event handlers compare against them.
    if (SlotController* s = slot(i)) s->SetSpellType(kSlots[i].type);
  }
  subs_.Add<core::SkillSlotChangedEvent>(this, &ActionBarSlotController::OnSkillSlotChanged);
  subs_.Add<core::SkillDrugEvent>(this, &ActionBarSlotController::OnSkillDrug);
  rebindListener_ = settings::ZiviRedirExtension::Subscribe(
      [this](const std::string& action, const std::string& key) { SetHotKey(action, key); });
  // The bindings were told before this bar existed: it reads them itself.
  const engine::InputActions& input = engine::InputActions::Get();
  for (const SlotOf& s : kSlots) {
    const std::string action(s.action);
    // An action the input map doesn't have leaves its label untouched.
    if (input.HasAction(action)) SetHotKey(action, settings::ZiviRedirExtension::GetHotKeyName(input.GetPrimaryKey(action)));
  }
}

void ActionBarSlotController::OnDestroy() {
  // The listener captures this, so it has to go before the bar does; 0 means none is held.
  if (rebindListener_ != 0) settings::ZiviRedirExtension::Unsubscribe(rebindListener_);
  rebindListener_ = 0;
}

SlotController* ActionBarSlotController::slot(int index) const {
  return index >= 0 && index < kSlotCount ? (this->*kSpellSlots()[static_cast<std::size_t>(index)]).get() : nullptr;
}

void ActionBarSlotController::SetHotKey(const std::string& action, const std::string& hotKeyText) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (kSlots[i].action != action) continue;
    // Either the slot or its label may be missing, and the key text is then dropped.
    const SlotController* s = slot(i);
    if (HotKeyController* label = s ? s->hotKey() : nullptr) label->SetHotKey(hotKeyText);
    return;
  }
}

// slotId is the zero-based bar index, and an id outside 0 to 3 is ignored. A null spellInfo still
// reaches Assign but is never published onward.
void ActionBarSlotController::OnSkillSlotChanged(core::SkillSlotChangedEventArgs* args) {
  SlotController* s = slot(args->slotId);
  if (!s) return;
  s->Assign(args->spellInfo);
  // A learned spell becomes its slot's skill through the bar; the main and ultimate skills are
  // applied where they are announced.
  const bool learnable = s->spellType() == skills::SpellSlot::advance || s->spellType() == skills::SpellSlot::support;
  if (!learnable || !args->spellInfo) return;
  // The published slot number is one higher than the index: the advance slot, index 1, goes out as
  // 2.
  core::SkillDroppedOnMainSlotEventArgs dropped(args->spellInfo, args->slotId + 1);
  core::GlobalEventManager::Get().GetEvent<core::SkillDroppedOnMainSlotEvent>().Publish(&dropped);
}

// The end of a drag clears the marks on every slot. Its start puts a border on slots of the
// dragged spell's type and the block image on the others.
void ActionBarSlotController::OnSkillDrug(core::SkillDrugEventArgs* args) {
  for (int i = 0; i < kSlotCount; ++i) {
    SlotController* s = slot(i);
    if (!s) continue;
    if (!args->dragStart) {
      s->HideMarks();
    } else if (s->spellType() == args->spellType) {
      s->ShowSkillBorder();
    } else {
      s->ShowBlockImage();
    }
  }
}

}  // namespace hud
