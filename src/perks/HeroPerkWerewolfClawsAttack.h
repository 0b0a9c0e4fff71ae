#pragma once
#include <cstdint>
#include <vector>

#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigWerewolfClawsAttack.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

// The Werewolf's claw swipe. After a cast the deciding client may pick the mobs in the sector in
// front of him and send them with his yaw; every client hits them and plays the swipe.
class HeroPerkWerewolfClawsAttack : public CastEndPerk<HeroPerkConfigWerewolfClawsAttack> {
 public:
  static constexpr float kFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Bearing in the sector of that width about yaw, both bounds excluded; the sector wraps across
  // the 0/360 seam. Degrees.
  static bool InSector(float yaw, float bearing, float angle);

  void OnMainSkillCastEnd() override;
  void OnDespawned();
  // The view ids of the living mobs in reach and in the sector, in registry order.
  const std::vector<std::int32_t>& GetTargetsViewIDs();
  // yAngleCompressed: the yaw in degrees x 50. Taken only from the hero's deciding client.
  void CastWerewolfClawsAttack(const std::vector<std::int32_t>& targetsViewIDs, std::int32_t yAngleCompressed);

 private:
  void PlayFx(float yaw);

  float lastCastTime_ = 0.0f;
  std::vector<player::MobHealth*> mobs_;  // reused by every swipe
  std::vector<std::int32_t> ids_;
};

}  // namespace perks
