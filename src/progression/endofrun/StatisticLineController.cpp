/*
 * Shows one player's run counters as a row of texts that fades in. Set fills the texts and Start
 * runs the fade. Neither relies on the other, so a row can be filled as soon as it is
 * instantiated.
 */
#include "src/progression/endofrun/StatisticLineController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/player/hero/PlayerStatistic.h"

namespace progression {

void StatisticLineController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &StatisticLineController::canvasGroup_);
  t.Widget("name", &StatisticLineController::name_);
  t.Widget("damageDeal", &StatisticLineController::damageDeal_);
  t.Widget("damageGet", &StatisticLineController::damageGet_);
  t.Widget("damageBlock", &StatisticLineController::damageBlock_);
  t.Widget("heal", &StatisticLineController::heal_);
  t.Widget("gold", &StatisticLineController::gold_);
  t.Widget("skillsLearn", &StatisticLineController::skillsLearn_);
  t.Widget("controlPoints", &StatisticLineController::controlPoints_);
}

void StatisticLineController::Start() {
  // The fade runs from the current alpha to 1, so without this a row laid out as visible would
  // show at once.
  canvasGroup_->set_alpha(0);
  engine::UiTweens::Fade(*canvasGroup_, 1.0f, kAppearSeconds)->SetLink(gameObject());
}

// Writes the counters as they are now; a later change to them shows after another Set.
void StatisticLineController::Set(const player::PlayerStatisticCounters& statistic) {
  name_->set_text(statistic.pl_name);
  damageDeal_->set_text(std::to_string(statistic.damageDeal));
  damageGet_->set_text(std::to_string(statistic.damageGet));
  damageBlock_->set_text(std::to_string(statistic.damageBlock));
  heal_->set_text(std::to_string(statistic.totalHeal));
  gold_->set_text(std::to_string(statistic.goldGet));
  // The number of entries in skillLearn, not their contents: three entries show as "3".
  skillsLearn_->set_text(std::to_string(statistic.skillLearn.size()));
  controlPoints_->set_text(std::to_string(statistic.controlPoints));
}

}  // namespace progression
