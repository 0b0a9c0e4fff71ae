#include "src/heroes/screen/HeroStats.h"

#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

namespace {
void ShowLine(engine::GameObject* slot, engine::Text* text, const char* term, const std::string& value) {
  if (slot) slot->SetActive(true);
  if (text) text->set_text(engine::Localization::Translate(term) + HeroStats::kValueColour + value);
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

void HeroStats::SetHealth(float value) { ShowLine(healthSlot_.get(), healthText_.get(), "tkHealth", engine::ToString(value)); }

void HeroStats::SetDamage(float value) { ShowLine(damageSlot_.get(), damageText_.get(), "tkDamage", engine::ToString(value)); }

void HeroStats::SetDefence(float value) {
  ShowLine(defenceSlot_.get(), defenceText_.get(), "tkDefence", engine::ToString(value));
}

void HeroStats::SetCritChance(float value) {
  ShowLine(critChanceSlot_.get(), critChanceText_.get(), "tkCritChance", engine::ToString(value * 100.0f, "0") + "%");
}

void HeroStats::HideSlots() {
  for (engine::GameObject* slot : {healthSlot_.get(), damageSlot_.get(), defenceSlot_.get(), critChanceSlot_.get()}) {
    if (slot) slot->SetActive(false);
  }
}

}  // namespace heroes
