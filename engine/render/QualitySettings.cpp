/*
 * Holds one set of quality values for each client behind static getters and setters. Setters bring
 * some numbers into range before storing them, and store the rest as given. Changing the level
 * alters none of the other values.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {
namespace {

// What a client starts with until a setter is called; level 3 is "High" in names().
struct QualityState {
  int level = 3;
  int antiAliasing = 0;
  QualitySettings::AnisotropicFiltering anisotropic = QualitySettings::AnisotropicFiltering::Enable;
  int vSyncCount = 1;
  int textureLimit = 0;
  int shadowCascades = 2;
  float shadowDistance = 40;
  QualitySettings::ShadowProjection projection = QualitySettings::ShadowProjection::StableFit;
  bool reflectionProbes = true;
  float lodBias = 1;
};

// Returns a reference to the client's own state, so setters write through it and one client's
// changes don't reach another's.
QualityState& State() { return ClientStatic<QualityState>(); }

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  // Built on the first call and shared by all clients, since it never changes.
  static const std::vector<std::string> levels = {"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"};
  return levels;
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level) {
  // With six names, 0 to 5 are accepted; -1 or 6 leaves the current level as it was.
  if (level < 0 || level >= static_cast<int>(names().size())) {
    Log::Error("QualitySettings: no quality level " + std::to_string(level));
    return;
  }
  State().level = level;
}

int QualitySettings::antiAliasing() { return State().antiAliasing; }
void QualitySettings::set_antiAliasing(int samples) { State().antiAliasing = std::max(0, samples); }
QualitySettings::AnisotropicFiltering QualitySettings::anisotropicFiltering() { return State().anisotropic; }
void QualitySettings::set_anisotropicFiltering(AnisotropicFiltering mode) { State().anisotropic = mode; }
int QualitySettings::vSyncCount() { return State().vSyncCount; }
// Out-of-range counts are moved to the nearest end: -1 becomes 0 and 7 becomes 4.
void QualitySettings::set_vSyncCount(int count) { State().vSyncCount = std::clamp(count, 0, 4); }
int QualitySettings::globalTextureMipmapLimit() { return State().textureLimit; }
void QualitySettings::set_globalTextureMipmapLimit(int limit) { State().textureLimit = std::max(0, limit); }
int QualitySettings::shadowCascades() { return State().shadowCascades; }
void QualitySettings::set_shadowCascades(int cascades) { State().shadowCascades = std::max(0, cascades); }
float QualitySettings::shadowDistance() { return State().shadowDistance; }
// The argument order matters: std::max returns its first argument when the comparison fails, so a
// NaN distance is stored as 0.
void QualitySettings::set_shadowDistance(float metres) { State().shadowDistance = std::max(0.0f, metres); }
QualitySettings::ShadowProjection QualitySettings::shadowProjection() { return State().projection; }
void QualitySettings::set_shadowProjection(ShadowProjection projection) { State().projection = projection; }
bool QualitySettings::realtimeReflectionProbes() { return State().reflectionProbes; }
void QualitySettings::set_realtimeReflectionProbes(bool on) { State().reflectionProbes = on; }
float QualitySettings::lodBias() { return State().lodBias; }
// Kept exactly as given, negative values included.
void QualitySettings::set_lodBias(float bias) { State().lodBias = bias; }

}  // namespace engine
