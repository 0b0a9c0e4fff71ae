/*
 * Rolls through talent icons when a TalentChooseEvent arrives, then shows the drawn talent's
 * description and values in timed steps. The event handler resets the widgets, reads the level and
 * both values at once and hands them to the Reveal coroutine. Reveal unlocks the continue button
 * as its last step, and that button calls Hide. Hide only turns the canvas group off, so a reveal
 * still running goes on until it ends or the next draw stops it.
 */
#include "src/hud/RandomPerkPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace hud {

namespace {
void PlaySlotChange() {
  // The sound is optional: without an audio manager the roll runs silently.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("SlotChange");
}
}  // namespace

void RandomPerkPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RandomPerkPanel::canvasGroup_);
  t.Widget("frame/description", &RandomPerkPanel::descriptionText_);
  t.Widget("frame/stats/arrow", &RandomPerkPanel::arrow_);
  t.Widget("frame/stats/prevStat", &RandomPerkPanel::prevStat_);
  t.Widget("frame/stats/nextStat", &RandomPerkPanel::nextStat_);
  t.Widget("frame/stats/firstStat", &RandomPerkPanel::firstStat_);
  t.Widget("frame/tapToContinue", &RandomPerkPanel::tapToContinueText_);
  t.Widget("frame/talentImage", &RandomPerkPanel::talentImage_);
  t.Widget("frame/continueButton", &RandomPerkPanel::continueButton_);
  t.Click("frame/continueButton", &RandomPerkPanel::Hide);
}

void RandomPerkPanel::Awake() {
  Hide();
  subs_.Add<core::TalentChooseEvent>(this, &RandomPerkPanel::OnTalentChoose);
}

void RandomPerkPanel::Hide() {
  if (canvasGroup_) canvasGroup_->SetShown(false);
}

bool RandomPerkPanel::shown() const { return canvasGroup_ && canvasGroup_->shown(); }

// The values are read now: the shop applies the drawn level right after announcing it, and the
// texts are the level before and after it.
void RandomPerkPanel::OnTalentChoose(const core::TalantDefinition* const& talant) {
  if (!talant) return;
  // Reveal fills either the previous and next pair or the single first value, so text left from an
  // earlier draw would stand beside the new one.
  for (engine::Text* text : {descriptionText_.get(), prevStat_.get(), nextStat_.get(), firstStat_.get()}) {
    if (text) text->set_text("");
  }
  if (arrow_) arrow_->SetActive(false);
  if (tapToContinueText_) tapToContinueText_->SetActive(false);
  if (continueButton_) continueButton_->set_interactable(false);
  if (canvasGroup_) canvasGroup_->SetShown(true);
  // Two reveals at once would write the same widgets and both advance curSpeed_.
  StopAllCoroutines();
  StartCoroutine(Reveal(talant, heroes::TalantController::GetTalantValue(talant->name),
                        talant->GetCurrentPerkValueForDescription(), talant->GetNextPerkValueForDescription()));
}

engine::Routine RandomPerkPanel::Reveal(const core::TalantDefinition* talant, int level, std::string current,
                                        std::string next) {
  const float start = engine::Time::time();
  std::size_t index = 0;
  curSpeed_ = kFirstSpeed;
  const heroes::TalantController* store = heroes::TalantController::Get();
  // The time is checked only between waits, so the roll may overrun chooseTime_ by part of its
  // last wait.
  while (engine::Time::time() - start < chooseTime_) {
    // An empty map has no icon to roll: the wait runs on the drawn talent's own.
    if (store && !store->talantMap().talants.empty()) {
      const auto& talants = store->talantMap().talants;
      if (talentImage_) talentImage_->set_sprite(talants[index].openIcon);
      // Wraps at the end of the map: with three talents the icons go 0, 1, 2, 0.
      index = (index + 1) % talants.size();
    } else if (talentImage_) {
      talentImage_->set_sprite(talant->openIcon);
    }
    PlaySlotChange();
    co_await engine::WaitForSeconds{curSpeed_};
    // With the default values the waits are 0.03, 0.034, 0.038 s and so on. Leaving frame rounding
    // aside, 3 s takes about 33 icons, and the last wait is near 0.16 s.
    curSpeed_ += slowCoef_;
  }
  PlaySlotChange();
  // The roll stops at whatever icon the time ran out on, so the drawn one is set explicitly.
  if (talentImage_) talentImage_->set_sprite(talant->openIcon);
  co_await engine::WaitForSeconds{kStepWait};
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant->perk);
  if (descriptionText_ && perk) descriptionText_->set_text(perk->GetPerkDescription());
  co_await engine::WaitForSeconds{kStepWait};
  // Level 0 has no earlier value to compare with, so only firstStat_ is filled. At another level,
  // values "10" and "15" read "+ 10", the arrow, "+ 15".
  if (level != 0) {
    if (arrow_) arrow_->SetActive(true);
    if (prevStat_) prevStat_->set_text("+ " + current);
    if (nextStat_) nextStat_->set_text("+ " + next);
  } else if (firstStat_) {
    firstStat_->set_text("+ " + next);
  }
  if (tapToContinueText_) tapToContinueText_->SetActive(true);
  if (continueButton_) continueButton_->set_interactable(true);
}

}  // namespace hud
