#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigVampireBloodBath.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

// The Vampire's blood bath. On the owner's client the Vampire's kills leave blood drops and the
// blood picked up fills its bar (a bot's master counts 1 a kill); a full bar with mobs near sends
// them, and every client bursts homing blood projectiles at them.
class HeroPerkVampireBloodBath : public HeroPerkComponent<HeroPerkConfigVampireBloodBath> {
 public:
  static constexpr float kExplosionFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  // A mob's death with its killer's view id.
  void OnMobDie(player::MobHealth* mob, std::int32_t killerViewId);
  void OnEssencePickUp(float value);
  // projectileID: the first shot's id, the others follow. Taken only from the hero's deciding client.
  void CastBloodBath(std::int32_t projectileID, const std::vector<std::int32_t>& targetsIDs);

  float essence() const { return essence_; }

 private:
  void CastProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, int damage, engine::GameObject* target);
  void ShowFill();

  float essence_ = 0.0f;
  core::Subscriptions subs_;
  std::uint64_t mobDieSlot_ = 0;
  // Reused by every burst.
  std::vector<player::MobHealth*> mobs_;
  std::vector<std::int32_t> ids_;
};

}  // namespace perks
