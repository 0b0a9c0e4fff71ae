#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigAlchemistBoost.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

// The Alchemist's boost. On the deciding client the Alchemist's own kills give essence (a human
// picks it up from the mob's drop, a bot gets it at once); a full bar gives the hero the speed
// buff and "IncreaseHeroSize" grows the hero on every client.
class HeroPerkAlchemistBoost : public HeroPerkComponent<HeroPerkConfigAlchemistBoost> {
 public:
  // Mobs further below the hero's run level than this give no essence.
  static constexpr int kMaxLevelsBelow = 2;

  static void BindMethods(engine::MethodTable& t);

  float essence() const { return essence_; }

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  // Taken only from the hero's deciding client.
  void IncreaseHeroSize();
  void OnEssencePickUp(float amount);

 private:
  void OnMobDie(player::MobHealth* mob, std::int32_t damagerViewId);
  void GiveBoost();
  void Release();
  engine::Routine FollowHero(engine::Ref<engine::GameObject> fx);

  core::Subscriptions subs_;
  std::uint64_t mobDieSlot_ = 0;
  float essence_ = 0.0f;
};

}  // namespace perks
