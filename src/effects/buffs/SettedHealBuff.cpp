/*
 * Replaces the tick effect with a private copy at the first start and sets its heal value from the
 * passed amount.
 */
#include "src/effects/buffs/SettedHealBuff.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "src/core/data/HealEffect.h"

namespace effects {

void SettedHealBuff::OnStart() {
  BuffBase::OnStart();
  const auto* amount = std::any_cast<std::int32_t>(&data());
  if (!heal_) {
    const auto* authored = dynamic_cast<const HealEffect*>(tickEffect);
    if (!authored || !amount) {
      engine::Log::Error("SettedHealBuff: " + name + " needs a heal tick effect and an amount");
      return;
    }
    heal_ = std::make_shared<HealEffect>(*authored);
    tickEffect = heal_.get();
  }
  // Integer division: 57 gives 5, and 9 gives 0, raised to 1. A restack without an amount keeps
  // the last value.
  if (amount) heal_->healValue = std::max(1, *amount / 10);
}

}  // namespace effects
