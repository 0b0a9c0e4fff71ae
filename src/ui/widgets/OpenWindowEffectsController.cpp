/*
 * Fades the main camera's lens effect in and out around a window, using one coroutine per
 * direction. Awake finds the lens and the main interface; Open and Close then flip the shared
 * mark, switch the interface and replace the opposite fade with their own. Both fades change the
 * same lens values frame by frame and finish by setting exact ones. Without a lens the sounds, the
 * mark and the timing still work.
 */
#include "src/ui/widgets/OpenWindowEffectsController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LensAberrations.h"
#include "src/ui/MainUI.h"

namespace ui {

namespace {

// The lens effect's settings while no window is open.
constexpr float kRestingIntensity = 3.0f;
constexpr float kRestingBlur = 1.0f;

void PlaySound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

}  // namespace

OpenWindowEffectsController* OpenWindowEffectsController::Get() {
  return engine::Singleton<OpenWindowEffectsController>::Get();
}

void OpenWindowEffectsController::Awake() {
  mainUI_ = GetComponent<MainUI>();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("OpenWindowEffectsController: no main camera; windows open without the screen effect");
    return;
  }
  auto* lens = camera->GetComponent<engine::LensAberrations>();
  if (!lens) {
    lens = &camera->gameObject().AddComponent<engine::LensAberrations>();
    lens->set_enabled(false);
  }
  lensAberrations_ = lens;
}

// The mark makes repeated calls harmless: the interface is hidden and the sound started once per
// opening.
void OpenWindowEffectsController::Open() {
  if (isSpellBookOpen_) return;
  if (MainUI* mainUI = mainUI_.get()) mainUI->Hide();
  isSpellBookOpen_ = true;
  // A closing fade left running would keep lowering the values and finally switch the lens off
  // under the open window.
  StopRoutine(closing_);
  opening_ = StartCoroutine(Opening());
}

void OpenWindowEffectsController::Close() {
  if (!isSpellBookOpen_) return;
  if (MainUI* mainUI = mainUI_.get()) mainUI->Show();
  isSpellBookOpen_ = false;
  // An opening fade left running would work against the closing one and set full darkness at its
  // end.
  StopRoutine(opening_);
  closing_ = StartCoroutine(Closing());
}

// Unlike Open and Close, this leaves the main interface as it is.
void OpenWindowEffectsController::Toggle() {
  isSpellBookOpen_ = !isSpellBookOpen_;
  if (isSpellBookOpen_) {
    opening_ = StartCoroutine(Opening());
  } else {
    closing_ = StartCoroutine(Closing());
  }
}

// Empties the handle as well, so a second call has nothing to stop.
void OpenWindowEffectsController::StopRoutine(engine::Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
}

// Starts from zero darkness and blur each time, even when it interrupts a closing fade.
engine::Routine OpenWindowEffectsController::Opening() {
  if (engine::LensAberrations* lens = lensAberrations_.get()) {
    lens->set_enabled(true);
    lens->set_distortion(false);
    lens->set_chromaticAberration(false);
    lens->set_vignetteIntensity(0);
    lens->set_vignetteBlur(0);
  }
  PlaySound("openWindow");
  for (float elapsed = 0; elapsed < actionTime_;) {
    co_await engine::NextFrame{};
    const float step = engine::Time::deltaTime() / actionTime_;
    elapsed += engine::Time::deltaTime();
    // Fetched again after each wait, because the lens may be gone by then; the clock runs on
    // without it.
    engine::LensAberrations* lens = lensAberrations_.get();
    if (!lens) continue;
    // The step is the frame's share of actionTime: a 0.1 s frame of 0.5 s gives 0.2, adding 0.24
    // to the intensity and 0.2 to the blur. The test comes before the addition, so the intensity
    // can pass darkIntencity by one step; the line after the loop sets it exactly.
    if (lens->vignetteIntensity() <= darkIntencity_) lens->set_vignetteIntensity(lens->vignetteIntensity() + step * darkIntencity_);
    lens->set_vignetteBlur(lens->vignetteBlur() + step);
  }
  if (engine::LensAberrations* lens = lensAberrations_.get()) lens->set_vignetteIntensity(darkIntencity_);
  opening_ = {};
}

engine::Routine OpenWindowEffectsController::Closing() {
  PlaySound("closeWindow");
  for (float elapsed = 0; elapsed < actionTime_;) {
    co_await engine::NextFrame{};
    const float step = engine::Time::deltaTime() / actionTime_;
    elapsed += engine::Time::deltaTime();
    engine::LensAberrations* lens = lensAberrations_.get();
    if (!lens) continue;
    // A close soon after an open fades from what the open reached, and no further than nothing.
    lens->set_vignetteIntensity(std::max(0.0f, lens->vignetteIntensity() - step * darkIntencity_));
    lens->set_vignetteBlur(std::max(0.0f, lens->vignetteBlur() - step));
  }
  if (engine::LensAberrations* lens = lensAberrations_.get()) {
    // The resting settings go in only once the effect is off, so their stronger vignette doesn't
    // flash up at the end of the fade.
    lens->set_enabled(false);
    lens->set_distortion(true);
    lens->set_chromaticAberration(true);
    lens->set_vignetteIntensity(kRestingIntensity);
    lens->set_vignetteBlur(kRestingBlur);
  }
  closing_ = {};
}

}  // namespace ui
