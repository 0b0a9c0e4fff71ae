/*
 * Fills the widgets shared by the quest cards: derived cards bind them through BindCard, then pick
 * a state group and write icon, progress and claim label separately, so showing a state refreshes
 * no text.
 */
#include "src/progression/quests/QuestCard.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/quests/QuestDescription.h"

namespace progression {

void QuestCard::BindCard(engine::WidgetTable& t) {
  t.Widget("progressBg", &QuestCard::progressBg_);
  t.Widget("completeBg", &QuestCard::completeBg_);
  t.Widget("emptyBg", &QuestCard::emptyBg_);
  t.Widget("face", &QuestCard::face_);
  t.Widget("face/icon", &QuestCard::icon_);
  t.Widget("face/heroIcon", &QuestCard::heroIcon_);
  t.Widget("face/description", &QuestCard::description_);
  t.Widget("face/reward/value", &QuestCard::reward_);
  t.Widget("progressBg/progressBack/progressBar", &QuestCard::progressBar_);
  t.Widget("progressBg/progressBack/progressText", &QuestCard::progressText_);
  t.Widget("completeBg/getRewardButton/label", &QuestCard::getRewardText_);
}

// The three groups are compared with the same state, so one at most is active. The face is shared
// by progress and complete.
void QuestCard::ShowState(State state) {
  progressBg_->SetActive(state == State::progress);
  completeBg_->SetActive(state == State::complete);
  emptyBg_->SetActive(state == State::empty);
  face_->SetActive(state != State::empty);
}

void QuestCard::ShowIcon(const std::string& icon, bool heroQuest, const std::string& heroName) {
  icon_->set_sprite(icon);
  icon_->gameObject().SetActive(!heroQuest);
  heroIcon_->gameObject().SetActive(heroQuest);
  if (heroQuest) heroIcon_->set_sprite(QuestHeroIcon(heroName));
}

// 3 of 12 gives the text "3/12" and a fill of 0.25. A target of 0 leaves the bar empty instead of
// dividing by zero.
void QuestCard::ShowProgress(int progress, int target) {
  progressText_->set_text(std::to_string(progress) + "/" + std::to_string(target));
  progressBar_->set_fillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f);
}

void QuestCard::ShowClaimLabel() { getRewardText_->set_text(engine::Localization::Translate("tkGetReward") + ":"); }

}  // namespace progression
