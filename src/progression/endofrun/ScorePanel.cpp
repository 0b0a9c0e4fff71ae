/*
 * Plays the end-of-run score as one coroutine. AppearPanel blanks the texts, fades the panel in,
 * then awaits Pop for the run level, the best level and the score block in turn. After that it
 * counts the percentage up, asking NextCount for each step and its wait, and ends on PercentText
 * of the real target. Since each stage is awaited, a caller that awaits AppearPanel resumes when
 * the last bounce is over.
 */
#include "src/progression/endofrun/ScorePanel.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/player/hero/Experience.h"
#include "src/run/GameManager.h"
#include "src/run/ScoreData.h"

namespace progression {
namespace {

constexpr float kSlowStepSeconds = 0.1f;
constexpr float kRestScale = 0.7f;

// Without an audio manager the sequence runs on in silence.
void PlaySound(const std::string& name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

}  // namespace

// The count runs by 2, then by 1 close to the target, then by 1 slowly when less than 4 is left.
// For a target of 10 it goes 0, 2, 4, 5, 6, 7 at physics steps, then 8, 9, 10 at the slow wait.
ScorePanel::CountStep ScorePanel::NextCount(float target, int shown) {
  const float left = target - static_cast<float>(shown);
  if (left < 4) return {shown + 1, true};
  return {static_cast<float>(shown + 2) < target - 4 ? shown + 2 : shown + 1, false};
}

std::string ScorePanel::PercentText(float value) {
  char text[32];
  // to_chars writes the shortest text that reads back as the same float and no terminator, hence
  // the end pointer: 50 gives "50%", 12.5 gives "12.5%".
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end) + "%";
}

void ScorePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ScorePanel::canvasGroup_);
  t.Widget("yourLevel", &ScorePanel::yourLevel_);
  t.Widget("maxLevel", &ScorePanel::maxLevel_);
  t.Widget("score", &ScorePanel::scoreRT_);
  t.Widget("score/youBeat", &ScorePanel::youBeat_);
  t.Widget("score/scorePercent", &ScorePanel::scorePercent_);
  t.Widget("score/ofPlayers", &ScorePanel::ofPlayers_);
}

void ScorePanel::Awake() { canvasGroup_->set_alpha(0); }

// Grows the part from nothing past its resting size and back to it; the wait at the end spans both
// tweens, 0.4 s at a scaleDuration_ of 0.2.
engine::Routine ScorePanel::Pop(engine::Transform& part) {
  PlaySound("totalTokens");
  part.set_localScale(engine::Vector3(0));
  auto pop = engine::Tweens::NewSequence();
  pop->Append(engine::Tweens::Scale(part, 1.0f, scaleDuration_));
  pop->Append(engine::Tweens::Scale(part, kRestScale, scaleDuration_));
  pop->SetLink(part);
  co_await engine::WaitForSeconds{2 * scaleDuration_};
}

engine::Routine ScorePanel::AppearPanel() {
  yourLevel_->set_text("");
  maxLevel_->set_text("");
  scorePercent_->set_text("0%");
  scoreRT_->transform().set_localScale(engine::Vector3(0));
  const std::string sentence = engine::Localization::Translate("tkYouBeat");
  // The translation carries a [N] marker where the animated number stands: the text before it goes
  // to youBeat_, the text after its three characters to ofPlayers_. With no marker, youBeat_ gets
  // the whole sentence and ofPlayers_ stays empty.
  const std::size_t at = sentence.find("[N]");
  youBeat_->set_text(sentence.substr(0, at));
  ofPlayers_->set_text(at == std::string::npos ? std::string() : sentence.substr(at + 3));
  engine::UiTweens::Fade(*canvasGroup_, 1, fadeDuration_)->SetLink(gameObject());
  co_await engine::WaitForSeconds{fadeDuration_};

  const int playerLevel = run::GameManager::Get().GetCurrentPlayerLevel();
  yourLevel_->set_text(engine::Localization::Translate("tkLvl") + " " + std::to_string(playerLevel));
  co_await Pop(yourLevel_->transform());
  maxLevel_->set_text(engine::Localization::Translate("tkLvl") + " " +
                      std::to_string(player::Experience::GetMaxLevelReached()));
  co_await Pop(maxLevel_->transform());
  co_await Pop(scoreRT_->transform());

  // Every objective of the world done: the world's best score.
  const hud::ProgressPanelTutorial* objectives = hud::ProgressPanelTutorial::Get();
  // Without an objectives panel the table entry for the run level is used.
  const float target = objectives && objectives->IsAllDone() ? core::ScoreData::Get().GetMaxScoreFromThisLevel()
                                                             : core::ScoreData::Get().GetScore(playerLevel);
  int shown = 0;
  // A target of 0 or less skips the count. A fractional one such as 10.5 counts through 10, and
  // the exact text after the loop replaces it.
  while (static_cast<float>(shown) < target) {
    scorePercent_->set_text(std::to_string(shown) + "%");
    const CountStep step = NextCount(target, shown);
    if (step.slow) {
      co_await engine::WaitForSeconds{kSlowStepSeconds};
    } else {
      co_await engine::WaitForFixedUpdate{};
    }
    shown = step.next;
    PlaySound(scoreSound_);
  }
  scorePercent_->set_text(PercentText(target));
  auto bounce = engine::Tweens::NewSequence();
  bounce->Append(engine::Tweens::Scale(scorePercent_->transform(), 2.0f, 0.2f));
  bounce->Append(engine::Tweens::Scale(scorePercent_->transform(), 1.0f, 0.2f));
  bounce->SetLink(gameObject());
  co_await engine::WaitForSeconds{0.4f};
}

}  // namespace progression
