#pragma once
#include <string>
#include <vector>

namespace engine {

// The current client's rendering quality. The values are kept for the renderer to read; a headless
// client keeps them and draws nothing. The window applies the vertical sync.
struct QualitySettings {
  enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
  enum class ShadowProjection { CloseFit, StableFit };

  // The levels' names, lowest first ("VeryLow" .. "Ultra").
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // A level outside names() is logged and ignored.
  static void SetQualityLevel(int level);

  static int antiAliasing();  // samples: 0, 2, 4 or 8
  static void set_antiAliasing(int samples);
  static AnisotropicFiltering anisotropicFiltering();
  static void set_anisotropicFiltering(AnisotropicFiltering mode);
  static int vSyncCount();  // 0 off, 1 every blank, 2 every second blank
  static void set_vSyncCount(int count);
  static int globalTextureMipmapLimit();  // 0 full resolution, each step halves it
  static void set_globalTextureMipmapLimit(int limit);
  static int shadowCascades();
  static void set_shadowCascades(int cascades);
  static float shadowDistance();  // metres; 0 draws no shadows
  static void set_shadowDistance(float metres);
  static ShadowProjection shadowProjection();
  static void set_shadowProjection(ShadowProjection projection);
  static bool realtimeReflectionProbes();
  static void set_realtimeReflectionProbes(bool on);
  static float lodBias();
  static void set_lodBias(float bias);
};

}  // namespace engine
