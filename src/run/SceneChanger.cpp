/*
 * Fades a black overlay in and out around scene changes and swaps the loading panel while the
 * overlay covers it. Public calls start coroutines that share FadeTo for the alpha movement and
 * set isRun_ while they work. A scene change covers, shows the panel and uncovers it; a reveal
 * covers if needed, hides the panel, uncovers and then publishes the fade-out event. CoverFade
 * stops at black and leaves the uncovering to a later call.
 */
#include "src/run/GameManagerEvents.h"
#include "src/run/SceneChanger.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/menu/LoadingPanelController.h"

namespace run {

// Tests the scene active at the moment of the call, so the answer can differ before and after a
// scene switch.
bool SceneChanger::IsMainMenuLoading() { return engine::SceneManager::Get().GetActiveScene().name == "MainMenu"; }

void SceneChanger::BindWidgets(engine::WidgetTable& t) {
  t.Widget("blackScreen", &SceneChanger::canvasGr_);
}

void SceneChanger::Awake() {
  // The overlay widget must be bound before Awake runs, since it is used here without a test.
  canvasGr_->set_alpha(0.0f);
  canvasGr_->set_blocksRaycasts(false);
  subs_.Add<core::SceneChangeEvent>(this, &SceneChanger::OnSceneChange);
}

float SceneChanger::alpha() const { return canvasGr_ ? canvasGr_->alpha() : 0.0f; }
bool SceneChanger::isFaded() const { return alpha() > 0.0f; }

void SceneChanger::OnSceneChange() {
  if (IsMainMenuLoading()) {
    ShowConnectionScreen();
  } else {
    ShowLoadingScreen();
  }
}

void SceneChanger::ShowConnectionScreen() { StartShowScreen(true); }
void SceneChanger::ShowLoadingScreen() { StartShowScreen(false); }

void SceneChanger::StartShowScreen(bool connecting) {
  // Replaces a show sequence still in progress, so that its later steps do not act on the panel
  // alongside the new one.
  if (showScreen_) StopCoroutine(showScreen_);
  showScreen_ = StartCoroutine(ShowScreenFade(connecting));
}

bool SceneChanger::IsFading() {
  const SceneChanger* fader = engine::Singleton<SceneChanger>::Get();
  return fader && fader->isRun();
}

// Over a clear screen (the menu comes in under the loading screen, not black) the loading screen
// goes at once: a reveal would first black out what shows.
void SceneChanger::UnfadeScreen() {
  if (canvasGr_) canvasGr_->set_blocksRaycasts(false);
  // The reveal hides the panel and publishes the event itself, so this branch returns before the
  // direct path below does both.
  if (isRun_ || isFaded()) {
    EndLoadScreen();
    return;
  }
  if (ui::LoadingPanelController* loading = ui::LoadingPanelController::Get()) loading->Hide();
  core::GlobalEventManager::Get().GetEvent<OnScreenChangerFadeOutEvent>().Publish();
}

void SceneChanger::EndLoadScreen() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(IsMainMenuLoading() ? "startMainMenu" : "startLevel");
  StartCoroutine(RevealFade());
}

void SceneChanger::FadeIn(float seconds) { StartCoroutine(CoverFade(seconds)); }

// One half: the first frame sets the start value, each later frame moves by deltaTime / seconds.
engine::Routine SceneChanger::FadeTo(float target, float seconds) {
  if (!canvasGr_) co_return;
  const float from = canvasGr_->alpha();
  float t = 0.0f;
  canvasGr_->set_alpha(from);
  while (true) {
    co_await engine::NextFrame{};
    // The overlay may have gone during the frame wait, so it is tested again before use.
    if (!canvasGr_) co_return;
    // With 1.5 seconds and 0.03-second frames, t grows by 0.02 a frame. A duration of zero or less
    // completes after one frame and avoids the division.
    t += seconds > 0.0f ? engine::Time::deltaTime() / seconds : 1.0f;
    if (t >= 1.0f) break;
    canvasGr_->set_alpha(from + std::clamp(t, 0.0f, 1.0f) * (target - from));
  }
  // Sets the exact end value, which the tests for alpha above 0 and below 1 elsewhere rely on.
  canvasGr_->set_alpha(target);
}

engine::Routine SceneChanger::ShowScreenFade(bool connecting) {
  isRun_ = true;
  co_await StartCoroutine(FadeTo(1.0f, fadingTime_));
  if (ui::LoadingPanelController* loading = ui::LoadingPanelController::Get()) {
    if (connecting) {
      loading->ShowConnectionScreen();
    } else {
      loading->ShowLoadingScreen();
    }
    loading->SetActive(true);
  }
  co_await engine::WaitForSeconds{0.5f};
  // Looks the panel up afresh, because the earlier pointer may not be valid after the wait.
  if (ui::LoadingPanelController* loading = ui::LoadingPanelController::Get()) loading->SetActive(true);
  co_await StartCoroutine(FadeTo(0.0f, fadingTime_));
  showScreen_ = {};
  isRun_ = false;
}

engine::Routine SceneChanger::RevealFade() {
  isRun_ = true;
  // A screen that is already black skips the cover half and goes straight to hiding the panel.
  if (alpha() < 1.0f) co_await StartCoroutine(FadeTo(1.0f, fadingTime_));
  if (ui::LoadingPanelController* loading = ui::LoadingPanelController::Get()) loading->Hide();
  co_await engine::WaitForSeconds{0.5f};
  co_await StartCoroutine(FadeTo(0.0f, fadingTime_));
  // Cleared before publishing, so a listener that asks IsFading from its handler is not told that
  // this reveal still runs.
  isRun_ = false;
  core::GlobalEventManager::Get().GetEvent<OnScreenChangerFadeOutEvent>().Publish();
}

engine::Routine SceneChanger::CoverFade(float seconds) {
  isRun_ = true;
  if (alpha() >= 1.0f) {
    isRun_ = false;
    co_return;
  }
  co_await StartCoroutine(FadeTo(1.0f, seconds));
  isRun_ = false;
}

}  // namespace run
