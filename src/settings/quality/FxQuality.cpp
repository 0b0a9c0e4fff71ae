#include "src/settings/quality/FxQuality.h"

#include "engine/GameObject.h"
#include "src/settings/GameQualityController.h"

namespace settings {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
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
      SetActive(lowQualityFx_, true);
      SetActive(highQualityFx_, false);
      break;
    case OtherFxQuality::highQuality:
      SetActive(lowQualityFx_, false);
      SetActive(highQualityFx_, true);
      break;
  }
}

void FxQuality::ShowHighQuality() { SetActive(highQualityFx_, true); }
void FxQuality::HideHighQualityFx() { SetActive(highQualityFx_, false); }
void FxQuality::ShowLowQualityFx() { SetActive(lowQualityFx_, true); }
void FxQuality::HidedLowQualityFx() { SetActive(lowQualityFx_, false); }

}  // namespace settings
