#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
namespace bt {
class BehaviourTree;
}
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace player {

class Health;
class PlayerParams;

// A creature a summon skill calls beside its hero for a while. Only the summoner's client runs its
// tree and its timer; each strike and shot goes to every client with the summoner's skill-power
// bonus already in its damage.
class SummonCreatureController final : public engine::Component {
 public:
  // Melee push of the creature's strikes.
  static constexpr float kForwardForce = 5000.0f;
  static constexpr float kUpForce = 2000.0f;
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;

  void SetTemplate(std::string projectile, engine::GameObject* firePoint, float addDamageCoef);
  // Set by the summon skill on every client before Run.
  void SetOwner(realtime::NetworkView* owner);
  void SetLifetime(float lifetime) { lifetime_ = lifetime; }
  void SetFx(std::string appearance, std::string leave);
  // Every client; acts on the summoner's client only.
  void Run();

  float addDamageCoef() const { return addDamageCoef_; }
  std::int32_t addDamage() const { return addDamage_; }
  realtime::NetworkView* owner() const { return owner_.get(); }
  // Engine time of Run; 0 before it and once the creature leaves.
  float startTime() const { return startTime_; }

  // Summoner's client: the hit goes to every client. playerId and damager are the tree's and unused.
  void Attack(Health& target, int damage, int playerId, engine::GameObject* damager);
  // Summoner's client: a networked projectile from the fire point, flown on every client.
  void CastProjectile(int damage, engine::Quaternion rotation);

  // Receivers, on every client.
  void AppearCreature();
  void LeaveCreature();
  void AttackRPC(std::int32_t damage, std::int32_t targetViewId, std::int32_t summonerViewId);
  void CreatureCastProjectile(std::int32_t projectileViewId, engine::Vector3 startPosition, engine::Quaternion rotation,
                              double networkTime, std::int32_t damage, std::int32_t summonerViewId);

 private:
  bool IsSummoners() const;
  realtime::NetworkView* OwnView() const;
  engine::Routine LiveThenLeave();

  engine::Ref<engine::bt::BehaviourTree> behTree_;
  engine::Ref<realtime::NetworkView> owner_;
  engine::Ref<PlayerParams> ownerPlayerParams_;
  engine::Ref<engine::GameObject> firePoint_;
  std::string projectile_;
  std::string apperaranceFx_;
  std::string leaveFx_;
  float addDamageCoef_ = 0;
  float lifetime_ = 0;
  float startTime_ = 0;
  std::int32_t addDamage_ = 0;
};

}  // namespace player
