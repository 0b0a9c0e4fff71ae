/*
 * Loads the unlock poses and checks them against the hero models, which the check fetches itself.
 */
#include "src/core/data/HeroUnlockPoses.h"

#include <set>

#include "engine/DataAssets.h"
#include "src/core/data/HeroModels.h"

namespace core {

const HeroUnlockPoses& HeroUnlockPoses::Get() {
  return engine::DataAssets::Load<HeroUnlockPoses>("heroes/HeroUnlockPoses.json");
}

void HeroUnlockPoses::AfterRead(const engine::DataReader& reader) const {
  std::set<std::string> names;
  for (const Pose& pose : poses) {
    // Asks IsModelExists because GetModel would answer an unknown name with the first model.
    if (!HeroModels::Get().IsModelExists(pose.model)) reader.Fail("poses", "no hero model \"" + pose.model + "\"");
    if (!names.insert(pose.name).second) reader.Fail("poses", "two poses named \"" + pose.name + "\"");
  }
}

}  // namespace core
