#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/perks/PerkHero.h"

namespace engine {
class MethodTable;
}
namespace player {
class PlayerParams;
}

namespace mobs {

// Makes a corpse the hero killed explode: the deciding client (the owner; the master for a bot
// hero) names the mobs round it and the damage, and every client blasts them after delay.
class MobExplosionController final : public engine::Component {
 public:
  static constexpr float kDoubleGap = 0.4f;  // seconds between the two blasts of a double one
  static constexpr float kFxTime = 3;

  static void BindMethods(engine::MethodTable& t);

  // fx: pooled template; damageWeaponPercent: share of the hero's base skill power dealt.
  void Configure(std::string fx, float damageWeaponPercent, float radius, float delay);

  void Start() override;

  void Run(const engine::GameObject& target);
  void RunDoubleExplosion(const engine::GameObject& target);

  // Receivers, on every client.
  void RunMobExplosionRPC(const std::vector<std::int32_t>& ids, std::int32_t damage, float x, float z);
  void RunDoubleMobExplosionRPC(const std::vector<std::int32_t>& ids, std::int32_t damage, float x, float z);

 private:
  // On the deciding client only: names the mobs round the target and the damage to every client.
  void Send(const engine::GameObject& target, bool twice);
  engine::Routine Explosion(std::vector<std::int32_t> ids, std::int32_t damage, float x, float z);
  engine::Routine DoubleExplosion(std::vector<std::int32_t> ids, std::int32_t damage, float x, float z);

  std::string fx_;
  float damageWeaponPercent_ = 0;
  float radius_ = 0;
  float delay_ = 0;
  engine::Ref<player::PlayerParams> playerParams_;
  perks::PerkHero hero_;
};

}  // namespace mobs
