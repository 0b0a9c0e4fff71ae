#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobs {

class AgroController;
class MobController;

// A mob's range sensor on the master: a hero coming near pulls the mob into combat, and while the
// fight lasts the heroes in reach keep gaining aggro; the others drop to 0.
class PlayersInAgroRange : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Distance from a mob without a zone.
  static constexpr float kNoZoneDistance = 1000.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored per mob.
  void SetSensor(float agroRange, float delay, bool isStopCombat);
  float range() const { return range_; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Within range × coef of the mob's zone, or else within range × coef² of the mob.
  bool IsOnAgroRange(const engine::GameObject& hero, float coef) const;
  // From the boss room or spawn area that created the mob; kNoZoneDistance without one.
  float GetDistanceFromZone(const engine::GameObject& hero) const;
  float GetDistanceFromMob(const engine::GameObject& hero) const;
  // Among all heroes and bots; the earlier stays on a tie.
  engine::GameObject* GetNearestTarget() const;

 private:
  engine::Routine CheckPlayers();
  void KeepFightFresh();
  void PullIntoFight();

  bool isStopCombat_ = false;
  float agroRange_ = 25;
  float delay_ = 3;
  float range_ = 25;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<MobController> mobController_;
  engine::Ref<AgroController> agroController_;
  engine::Coroutine checkPlayers_;
};

}  // namespace mobs
