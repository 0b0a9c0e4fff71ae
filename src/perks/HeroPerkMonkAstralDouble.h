#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigMonkAstralDouble.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

class HeroPerkMonkQiStrike;
class HeroPerkSkillSphere;
class MonkDouble;

// The Monk's astral double. The deciding client rolls own kills into a sphere (a bot's summon at
// once), picks every target and sends one strike call per leap; every client places the double on
// the same side of the same mob and applies the same damage. Kills that summon nothing go on to
// the qi strike.
class HeroPerkMonkAstralDouble : public HeroPerkComponent<HeroPerkConfigMonkAstralDouble> {
 public:
  static constexpr float kLeapDelay = 0.4f;
  static constexpr float kSpawnFxLife = 3.0f;
  static constexpr float kPickupFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);
  // -1 or +1: the side of the mob of that view id where every client puts the double.
  static int SideOf(std::int32_t viewId);

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  void OnMobDie(player::MobHealth* mob, std::int32_t damagerViewID);
  void OnSpherePickUp();
  // Taken only from the hero's deciding client.
  void HitTargetMonkDoubleRPC(std::int32_t viewId);
  void HitSameTargetMonkDoubleRPC();
  void DespawnMonkDouble();
  void SetQiStrikeSkill(HeroPerkMonkQiStrike* qiStrike);

  int hitsCount() const { return hitsCount_; }
  MonkDouble* monkDouble() const;
  HeroPerkSkillSphere* sphere() const;

 private:
  bool CoolingDown(float now) const;
  void DropSphere(float now);
  void Summon();
  // Sends the strike at that mob; false (logged) for a view id that a short cannot carry.
  bool SendHit(const player::MobHealth& mob);
  // The live double, spawned at the hero when there is none; false (logged) for a bad template.
  bool EnsureDouble();
  void HitTarget(engine::GameObject& target, std::int32_t viewId);
  void AfterStrike(engine::GameObject& target);
  engine::Routine WaitAndGetNextTarget(engine::Ref<engine::GameObject> target, engine::Vector3 lastPosition);
  void FindAndHitNextTarget(const engine::GameObject* target, engine::Vector3 lastPosition);
  void Release();

  engine::Ref<MonkDouble> monkDouble_;
  engine::Ref<HeroPerkSkillSphere> sphere_;
  engine::Ref<HeroPerkMonkQiStrike> qiStrike_;
  int hitsCount_ = 0;
  std::int32_t lastHittedViewID_ = 0;
  float lastTime_ = 0.0f;
  std::uint64_t mobDieSlot_ = 0;
};

}  // namespace perks
