#pragma once
#include "engine/Component.h"

namespace progression {

// The battle pass season data: ready once the A/B tests are, and says so on every readiness.
class BattlePassData final : public engine::Component {
 public:
  static BattlePassData* instance();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnABTestsReady();
};

}  // namespace progression
