#pragma once
#include <string>

#include "engine/Routine.h"
#include "src/perks/HeroPerkConfigRobotTurret.h"
#include "src/perks/ResourcePerk.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The Robot's turret. The deciding client fills the resource while the Robot fights (its owner sees
// the bar); a full one deploys the turret beside the Robot as a networked object.
class HeroPerkRobotTurret : public ResourcePerk<HeroPerkConfigRobotTurret> {
 public:
  // How far to the Robot's right the turret stands.
  static constexpr float kSideOffset = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  // Deploys now, on the deciding client.
  void SpawnTurret();

  const HeroPerkConfigRobotTurret* config() const { return config_; }
  const PerkHero& hero() const { return hero_; }
  // The template of the hero's skin.
  const std::string& turretPrefab() const { return turretPrefab_; }

 private:
  bool SpendFullResource() override;

  std::string turretPrefab_;
};

}  // namespace perks
