#pragma once
#include "engine/Component.h"

namespace engine {

// A camera's lens post effect, while enabled: barrel distortion, chromatic aberration and a
// vignette that darkens and blurs toward the screen's edges. The window stands a darkening of the
// whole picture in for the vignette (it has no blur pass); the other switches are kept for the
// game to read and set.
class LensAberrations : public Component {
 public:
  bool distortion() const { return distortion_; }
  void set_distortion(bool on) { distortion_ = on; }
  bool chromaticAberration() const { return chromaticAberration_; }
  void set_chromaticAberration(bool on) { chromaticAberration_ = on; }
  float vignetteIntensity() const { return vignetteIntensity_; }
  void set_vignetteIntensity(float intensity) { vignetteIntensity_ = intensity; }
  float vignetteBlur() const { return vignetteBlur_; }
  void set_vignetteBlur(float blur) { vignetteBlur_ = blur; }

  // How dark the stand-in makes the picture, 0..kMaxDarkness: 0 while disabled.
  float Darkness() const;
  static constexpr float kMaxDarkness = 0.8f;

 private:
  bool distortion_ = true;
  bool chromaticAberration_ = true;
  float vignetteIntensity_ = 3;
  float vignetteBlur_ = 1;
};

}  // namespace engine
