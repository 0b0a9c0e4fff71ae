#pragma once
#include <cstdint>

#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigMageCastProjectiles.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace perks {

// The Mage's projectile fan: the deciding client rolls it after each main-skill cast and sends
// "PerkMageCastProjectiles" with the heading, the first projectile id and the target; every client
// spawns the same projectiles.
class HeroPerkMageCastProjectiles : public CastEndPerk<HeroPerkConfigMageCastProjectiles> {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnDespawned();
  // Fires the fan now on the deciding client; the roll after a main-skill cast calls it.
  void Cast();
  // yaw: degrees x 50; targetViewId: -1 for none. Taken only from the hero's deciding client.
  void PerkMageCastProjectiles(std::int32_t yaw, std::int32_t firstId, std::int32_t targetViewId);

 protected:
  // The fan's target on the deciding client, or none.
  virtual engine::GameObject* FindTarget() const;

 private:
  void OnMainSkillCastEnd() override;

  float lastCastTime_ = 0.0f;
};

}  // namespace perks
