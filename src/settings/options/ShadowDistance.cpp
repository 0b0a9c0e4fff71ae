/*
 * Hands the configured distance to the global quality settings on Awake.
 */
#include "src/settings/options/ShadowDistance.h"

#include "engine/render/QualitySettings.h"

namespace settings {

void ShadowDistance::Awake() { engine::QualitySettings::set_shadowDistance(shadowDistance_); }

}  // namespace settings
