/*
 * Writes three labelled numbers to text fields and keeps the last value of each. The Update
 * methods store a number before writing its field; a language change or new terms go through
 * RewriteAll, which builds all three texts again from the stored values, so a label changes
 * without waiting for the next hit.
 */
#include "src/settings/tutorial/TrainigDummyUI.h"

#include <utility>

#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/settings/LanguageChangeEvent.h"
#include "src/ui/LanguageEvents.h"

namespace settings {

void TrainigDummyUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/TimeText", &TrainigDummyUI::timeText_);
  t.Widget("Frame/DamageText", &TrainigDummyUI::damageText_);
  t.Widget("Frame/DpsText", &TrainigDummyUI::dpsText_);
}

void TrainigDummyUI::SetTerms(std::string timeTk, std::string damageTk, std::string dpsTk) {
  timeTk_ = std::move(timeTk);
  damageTk_ = std::move(damageTk);
  dpsTk_ = std::move(dpsTk);
  RewriteAll();
}

void TrainigDummyUI::Awake() {
  // Both language paths: the options menu's and the settings window's list.
  subs_.Add<core::LanguageChangeEvent>(this, &TrainigDummyUI::RewriteAll);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &TrainigDummyUI::RewriteAll);
  RewriteAll();
}

void TrainigDummyUI::OnDestroy() { subs_.Clear(); }

void TrainigDummyUI::UpdateDamageUI(int damage) {
  totalDmg_ = static_cast<float>(damage);
  Write(damageText_, damageTk_, totalDmg_);
}

void TrainigDummyUI::UpdateTimeUI(float seconds) {
  curTime_ = seconds;
  Write(timeText_, timeTk_, curTime_);
}

void TrainigDummyUI::UpdateDPSUI(float dps) {
  dps_ = dps;
  Write(dpsText_, dpsTk_, dps_);
}

void TrainigDummyUI::RewriteAll() {
  Write(timeText_, timeTk_, curTime_);
  Write(damageText_, damageTk_, totalDmg_);
  Write(dpsText_, dpsTk_, dps_);
}

// The term is translated at each write, so no translated label is kept that a language change
// could make stale. A field that is not bound is skipped.
void TrainigDummyUI::Write(const engine::Ref<engine::Text>& field, const std::string& term, float value) {
  if (engine::Text* text = field.get()) text->set_text(engine::Localization::Translate(term) + " " + engine::ToString(value));
}

}  // namespace settings
