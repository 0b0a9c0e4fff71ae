#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobskills/MeeleAttackValues.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
class PlayerAnimator;
class PlayerParams;
}  // namespace player

namespace mobskills {

// A mob that hurts by touch: from its network creation until its death, every hero within radius
// takes damage, each hero at most once per cd × the mob's cooldown coefficient. Every client
// strikes its own hero, the master also the bots.
class MeeleAttack : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  using Values = MeeleAttackValues;

  // Given by the template before Awake.
  void Set(Values values) { values_ = std::move(values); }
  const Values& values() const { return values_; }
  bool isActive() const { return isActive_; }

  void Awake() override;
  void OnDestroy() override;
  // A boss takes its room's melee damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;

  bool CanDamage(const engine::GameObject& hero) const;
  void Damage(engine::GameObject& hero);

 private:
  void TryDamage(engine::GameObject& hero);
  int HitDamage() const;

  Values values_;
  float radiusSqr_ = 4;
  bool isActive_ = false;
  std::map<const engine::GameObject*, float> damagedTargets_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<mobs::MobController> controller_;
  std::uint64_t deathHook_ = 0;
};

}  // namespace mobskills
