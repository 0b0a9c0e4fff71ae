#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigRobotLightning.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

class HeroPerkSkillSphere;

// The Robot's chain lightning. The owner's client drops a sphere after a lucky cast in combat (a
// bot's master chains at once while the bot fights in its area); taking it chains the lightning
// and sends the struck mobs in chain order, and every client strikes them.
class HeroPerkRobotLightning : public CastEndPerk<HeroPerkConfigRobotLightning> {
 public:
  static constexpr float kSphereHeight = 1.0f;
  static constexpr float kDirectionRange = 10.0f;
  static constexpr int kRotationTries = 100;
  static constexpr float kProbeDistance = 5.38f;
  static constexpr float kProbeReach = 1.0f;
  static constexpr float kLinkLife = 0.5f;
  static constexpr float kPickUpFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void OnMainSkillCastEnd() override;
  void OnDespawned();
  void SpawnSphere();
  // Chains from the hero and sends the struck mobs, on the deciding client; an empty chain is sent too.
  void CastLightning();
  // Taken only from the hero's deciding client.
  void RobotLightningPerkCast(const std::vector<std::int32_t>& mobsIDs);

  // The sphere waiting to be taken, if any.
  HeroPerkSkillSphere* sphere() const;
  float lastTimeCast() const { return lastTimeCast_; }

 private:
  engine::Vector3 GetRandomPosition() const;
  engine::Quaternion GetRandomRotation(engine::Vector3 point) const;
  // The nearest living mob within radius of point not struck yet; the first registered on a tie.
  player::MobHealth* GetNearestMob(engine::Vector3 point, float radius) const;
  void PickUpSphere();
  void ShowLink(engine::GameObject& from, engine::GameObject& to);

  engine::Ref<HeroPerkSkillSphere> sphere_;
  float lastTimeCast_ = 0.0f;
  // Reused by every chain.
  std::vector<player::MobHealth*> mobs_;
  std::vector<player::MobHealth*> struck_;
  std::vector<std::int32_t> ids_;
};

}  // namespace perks
