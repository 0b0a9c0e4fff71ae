#pragma once

namespace core {

struct MapDifficultSettings;

// The player's coefficients of a map while the mobs A/B test is in force; the A/B test manager
// installs its answer (engine::Installed), core can't reach it. Uninstalled, no test is in force.
class MobsConfigSource {
 public:
  virtual ~MobsConfigSource() = default;
  virtual const MapDifficultSettings* MobsConfigFor(int /*mapNumber*/) const { return nullptr; }
};

}  // namespace core
