#pragma once
#include "engine/Component.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/GameQualitySettings.h"

namespace settings {

// Published when the current quality settings change: the effect switches re-read them.
struct OnGameQualityChangeEvent final : core::GlobalEvent<> {};

// Chooses the launch's quality preset from the device score (kept across scene loads; a later copy
// removes itself). Until a score arrives the current settings are preset 0, so no reader meets
// empty settings; the first score's preset is published as a quality change, a later one is ignored.
class GameQualityController final : public engine::Component {
 public:
  // The current settings of this client.
  static const GameQualitySettings& settings();
  // Replaces the current settings and publishes the change (tests and the cheat presets).
  static void SetSettings(const GameQualitySettings& settings);

  void Awake() override;

  void OnDeviceRatingGot(const float& score);
  // The cheat panel's fixed presets: the frame rate, "FPSmax" and the engine's level follow them.
  static void SetHighQuality();
  static void SetLowQuality();

 private:
  core::Subscriptions subs_;
};

}  // namespace settings
