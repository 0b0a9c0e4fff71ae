#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/settings/GameQualitySettings.h"

namespace settings {

// Published when the quality preset changes.
struct OnGameQualityChangeEvent final : core::GlobalEvent<> {};

// The client's current quality preset (engine::Singleton).
class GameQualityController {
 public:
  static const GameQualitySettings& settings();
  static void SetSettings(const GameQualitySettings& settings);

 private:
  GameQualitySettings settings_;
};

}  // namespace settings
