#pragma once
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
}

namespace progression {

// The battle pass season data: ready once the A/B tests are, and says so on every readiness.
class BattlePassData final : public engine::Component {
 public:

  // The gold-quality items the battle pass grants (authored); empty when the pool cannot be read.
  const std::vector<const core::Item*>& goldItems() const { return goldItems_; }
  const std::vector<const core::Item*>& GetGoldItems() const { return goldItems_; }

  void Awake() override;

 private:
  void OnABTestsReady();

  std::vector<const core::Item*> goldItems_;
  core::Subscriptions subs_;
};

}  // namespace progression
