/*
 * Fills and hides a hero's stat lines. Each setter formats its number and passes it with its slot
 * and term to ShowLine, which also switches the slot on, so a caller can hide all lines and then
 * set just the ones it wants to show.
 */
#include "src/heroes/screen/HeroStats.h"

#include <string>
#include <string_view>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

namespace {
// The value's colour runs to the end of the line.
void ShowLine(engine::GameObject& slot, engine::Text& text, std::string_view term, const std::string& value) {
  // Undoes an earlier HideSlots for this line; the slot and text are references, so both widgets
  // must be bound before a setter is called.
  slot.SetActive(true);
  text.set_text(engine::Localization::Translate(term) + " <color=#2CE3FEFF>" + value);
}
}  // namespace

void HeroStats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("healthSlot", &HeroStats::healthSlot_);
  t.Widget("healthSlot/healthText", &HeroStats::healthText_);
  t.Widget("damageSlot", &HeroStats::damageSlot_);
  t.Widget("damageSlot/damageText", &HeroStats::damageText_);
  t.Widget("defenceSlot", &HeroStats::defenceSlot_);
  t.Widget("defenceSlot/defenceText", &HeroStats::defenceText_);
  t.Widget("critChanceSlot", &HeroStats::critChanceSlot_);
  t.Widget("critChanceSlot/critChanceText", &HeroStats::critChanceText_);
}

void HeroStats::SetHealth(float value) { ShowLine(*healthSlot_, *healthText_, "tkHealth", engine::ToString(value)); }

void HeroStats::SetDamage(float value) { ShowLine(*damageSlot_, *damageText_, "tkDamage", engine::ToString(value)); }

void HeroStats::SetDefence(float value) { ShowLine(*defenceSlot_, *defenceText_, "tkDefence", engine::ToString(value)); }

void HeroStats::SetCritChance(float value) {
  // The fraction is scaled here, so 0.25 reads "25%"; passing 25 would read "2500%".
  ShowLine(*critChanceSlot_, *critChanceText_, "tkCritChance", engine::ToString(value * 100, "0") + "%");
}

void HeroStats::HideSlots() {
  // The texts keep their last content while hidden, and each line returns with its next setter.
  for (engine::GameObject* slot : {healthSlot_.get(), damageSlot_.get(), defenceSlot_.get(), critChanceSlot_.get()}) {
    slot->SetActive(false);
  }
}

}  // namespace heroes
