#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigWitchSpiders.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

class WitchSpider;

// The Witch's spiders. After a cast in battle the deciding client may summon a pack between her
// and her target; every client spawns the same spiders. The decider's spiders explode and send
// their victims; every client hits them and removes that spider.
class HeroPerkWitchSpiders : public CastEndPerk<HeroPerkConfigWitchSpiders> {
 public:
  static constexpr float kSpiderHeight = 0.25f;
  static constexpr float kFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void OnMainSkillCastEnd() override;
  void OnDestroy() override;
  void OnDespawned();

  void SpawnSpiders(const engine::GameObject& target);
  // A point minSpawnDistance to maxSpawnDistance from the Witch, within 45 degrees of the target.
  engine::Vector3 GetRandomSpawnPoint(const engine::GameObject& target) const;
  // On the deciding client: sends the spider's victims, the mobs in its blast and its target.
  void ExplodeSpider(WitchSpider& spider);
  float GetAttackDistance() const;

  // Coordinates are 1/50 units; spiderID is the first spider's id. Taken only from the hero's
  // deciding client, like the two calls below.
  void SpawnWitchSpiders(std::int32_t targetID, const std::vector<std::int32_t>& xPostions,
                         const std::vector<std::int32_t>& zPositions, std::int32_t spiderID);
  void ExplodeWitchSpider(std::int32_t damage, std::int32_t ID, const std::vector<std::int32_t>& targets);
  void DestroyAllSpiders();

  // The live spiders this component spawned on this client.
  const std::vector<engine::Ref<WitchSpider>>& witchSpiders() const { return witchSpiders_; }
  std::int32_t spiderID() const { return spiderID_; }

 private:
  engine::GameObject* FindTarget() const;
  void RemoveSpider(WitchSpider& spider);

  float lastTimeCast_ = 0.0f;
  std::vector<engine::Ref<WitchSpider>> witchSpiders_;
  std::int32_t spiderID_ = 0;
  std::vector<player::MobHealth*> mobs_;  // reused by every explosion
  std::vector<std::int32_t> ids_;
  std::vector<std::int32_t> xs_, zs_;
};

}  // namespace perks
