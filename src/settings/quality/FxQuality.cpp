/*
 * Switches an effect between two objects, turning one on and the other off as fxQuality says.
 * Setup supplies the objects and Awake subscribes to quality changes; both end in Apply, so they
 * may run in either order.
 */
#include "src/settings/quality/FxQuality.h"

#include "engine/GameObject.h"
#include "src/settings/GameQualityController.h"

namespace settings {
namespace {

void ShowFxForm(const engine::Ref<engine::GameObject>& go, bool active) {
  // An absent form is skipped, so an effect without a low object shows neither form at low
  // quality.
  if (go) go->SetActive(active);
}

}  // namespace

void FxQuality::Setup(engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx) {
  highQualityFx_ = highQualityFx;
  lowQualityFx_ = lowQualityFx;
  Apply();
}

void FxQuality::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &FxQuality::Apply);
  Apply();
}

void FxQuality::Apply(const core::Untyped&) {
  switch (GameQualityController::settings().fxQuality) {
    case OtherFxQuality::lowQuality:
      ShowFxForm(lowQualityFx_, true);
      ShowFxForm(highQualityFx_, false);
      break;
    case OtherFxQuality::highQuality:
      ShowFxForm(lowQualityFx_, false);
      ShowFxForm(highQualityFx_, true);
      break;
  }
}

// These four set one object without looking at the setting or the other form; the next quality
// change overrides them.
void FxQuality::ShowHighQuality() { ShowFxForm(highQualityFx_, true); }
void FxQuality::HideHighQualityFx() { ShowFxForm(highQualityFx_, false); }
void FxQuality::ShowLowQualityFx() { ShowFxForm(lowQualityFx_, true); }
void FxQuality::HidedLowQualityFx() { ShowFxForm(lowQualityFx_, false); }

}  // namespace settings
