/*
 * Reads the engine's quality level at the start and again at each quality change event, and
 * switches the light point to match.
 */
#include "src/settings/fx/ObjectQuality.h"

#include "engine/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "src/settings/QualityChangeEvent.h"

namespace settings {

void ObjectQuality::Start() {
  Apply();
  subs_.Add<core::QualityChangeEvent>(this, &ObjectQuality::Apply);
}

void ObjectQuality::Apply(const core::Untyped&) {
  currentQualityLevel_ = engine::QualitySettings::GetQualityLevel();
  if (lightPoint_) lightPoint_->SetActive(currentQualityLevel_ > 1);
}

}  // namespace settings
