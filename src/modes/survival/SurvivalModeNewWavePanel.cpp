/*
 * Announces a wave with a sliding banner. The spawn event sets the text at once and starts a short
 * wait, after which the banner becomes visible and slides; the end of the slide hides it again.
 */
#include "src/modes/survival/SurvivalModeNewWavePanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/ui/widgets/BannerSlide.h"

namespace modes {

void SurvivalModeNewWavePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SurvivalModeNewWavePanel::canvasGroup_);
  t.Widget("waveText", &SurvivalModeNewWavePanel::waveText_);
}

void SurvivalModeNewWavePanel::Awake() {
  Hide();
  subs_.Add<SurvivalModeSpawnWaveEvent>(this, &SurvivalModeNewWavePanel::OnSpawnWave);
}

void SurvivalModeNewWavePanel::OnDestroy() {
  subs_.Clear();
  // The slide's callback calls Hide on this panel, so the slide must not outlive it.
  if (slide_) slide_->Kill();
}

bool SurvivalModeNewWavePanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

void SurvivalModeNewWavePanel::Hide() {
  canvasGroup_->set_alpha(0.0f);
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

void SurvivalModeNewWavePanel::OnSpawnWave(const int& wave) {
  std::string text = engine::Localization::Translate("tkWaveNumber");
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(wave));
  waveText_->set_text(text);
  // A new wave restarts the wait, so two in quick succession give one banner with the later
  // number.
  if (delay_) StopCoroutine(delay_);
  delay_ = StartCoroutine(SlideLater());
}

engine::Routine SurvivalModeNewWavePanel::SlideLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  // The wait is over; clearing the handle keeps the next wave from stopping a finished coroutine.
  delay_ = {};
  // An older slide still running would hide the new banner when it ended.
  if (slide_) slide_->Kill();
  canvasGroup_->set_alpha(1.0f);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("survivalStartWave");
  slide_ = ui::BannerSlide::Play(gameObject(), [this] { Hide(); });
}

}  // namespace modes
