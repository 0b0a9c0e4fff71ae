#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class Rng;
}
namespace mobs {
class MobController;
}
namespace realtime {
class NetworkView;
}

namespace mobskills {

// What the shaped projectile skills (rings, rays, waves, spins) share: their authored values, the
// caster's controller, a boss's melee damage and the shots of one burst.
class MobProjectileSkill : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss hits with its configuration's melee damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 protected:
  static int Count(int n) { return n > 0 ? n : 0; }

  mobs::MobController* caster() const { return mobController_.get(); }
  realtime::NetworkView* view();
  // 1.5 above the caster, where its shots leave.
  engine::Vector3 LaunchPoint() const;
  const std::string& Template() const;
  // Each client's own damage, for casts whose call carries none.
  int OwnDamage() const;
  // The master's damage, sent with the cast: with more for each hero beyond the first on a boss.
  int SentDamage() const;
  // count shots numbered from firstID, each turned from yaw by a drawn offset and sped by a drawn
  // offset, drawn in that order per shot.
  void Burst(engine::Rng& rng, engine::Vector3 at, float yaw, std::int32_t firstID, int damage);

  mobs::MobSkillValues values_;

 private:
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
