#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigDemonHealing.h"

namespace engine {
class MethodTable;
}
namespace player {
struct MobDamageEventArgs;
}

namespace perks {

// Heals the Demon on its critical hits; decided and applied on the owner's client only.
class HeroPerkDemonHealing : public HeroPerkComponent<HeroPerkConfigDemonHealing> {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDespawned();

 protected:
  void OnMobDamage(const player::MobDamageEventArgs& args);

  core::Subscriptions subs_;

 private:
  float lastCastTime_ = 0.0f;
};

}  // namespace perks
