#pragma once
#include <memory>
#include <vector>

namespace core {
struct HeroDefinition;
}

namespace perks {

class HeroStartPerk;

// One hero of the hub's pick with the start perks drawn for it; the picked one goes into the run.
struct GenetatedHero {
  const core::HeroDefinition* heroDefinition = nullptr;
  std::vector<std::shared_ptr<const HeroStartPerk>> startPerks;
};

}  // namespace perks
