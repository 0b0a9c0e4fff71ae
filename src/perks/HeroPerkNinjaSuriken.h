#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigNinjaSuriken.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
struct MobDamageEventArgs;
}

namespace perks {

// The Ninja's suriken fan. The deciding client rolls the Ninja's critical hits and sends the heading
// to the struck mob with the fan's first projectile id; every client throws the same suriken.
class HeroPerkNinjaSuriken : public HeroPerkComponent<HeroPerkConfigNinjaSuriken> {
 public:
  static constexpr float kSoundDelay = 0.1f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDespawned();
  void OnMobDamage(const player::MobDamageEventArgs& args);
  // Throws the fan at the target now, on the deciding client.
  void CastProjectiles(const engine::GameObject& target);
  // yaw: degrees x 50. Taken only from the hero's deciding client.
  void PerkNinjaCastProjectiles(std::int32_t yaw, std::int32_t firstId);

 private:
  void SpawnProjectiles(engine::Vector3 position, engine::Quaternion rotation, std::int32_t firstId, int damage);
  void SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, int damage);
  engine::Routine WaitAndPlaySound();

  core::Subscriptions subs_;
  float lastCastTime_ = 0.0f;
};

}  // namespace perks
