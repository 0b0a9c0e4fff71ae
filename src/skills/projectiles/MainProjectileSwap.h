#pragma once
#include <string>

namespace effects {
class GameEffect;
}

namespace skills {

// A hero component that, while active, changes the main projectile skill's shots: their template
// and one more hit effect (the Angel's retribution).
class MainProjectileSwap {
 public:
  virtual ~MainProjectileSwap() = default;
  virtual bool IsRetributionActive() const = 0;
  virtual const std::string& GetProjectilePrefab() const = 0;
  virtual const effects::GameEffect* GetRetributionEffect() const = 0;
};

}  // namespace skills
