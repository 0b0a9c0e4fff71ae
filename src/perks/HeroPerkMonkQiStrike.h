#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigMonkQiStrike.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

class HeroPerkSkillSphere;

// The Monk's qi strike. The astral double hands it the kills that summoned nothing; a Monk without
// the double listens to kills itself. The deciding client drops the sphere (a bot strikes at once)
// and sends the mobs in the wave; every client hits them, the decider also tops the shield up.
class HeroPerkMonkQiStrike : public HeroPerkComponent<HeroPerkConfigMonkQiStrike> {
 public:
  static constexpr float kPickupFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  // A mob's death with its killer's view id, on the deciding client.
  void TryUse(player::MobHealth* mob, std::int32_t damagerViewID);
  void OnSpherePickUp();
  // Taken only from the hero's deciding client.
  void MonkCastQiStrikeRPC(const std::vector<std::int32_t>& viewIds);

  HeroPerkSkillSphere* sphere() const;

 private:
  void Release();

  engine::Ref<HeroPerkSkillSphere> sphere_;
  float lastTime_ = 0.0f;
  std::uint64_t mobDieSlot_ = 0;
  std::vector<std::int32_t> ids_;  // reused by every wave
};

}  // namespace perks
