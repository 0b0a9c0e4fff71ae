#pragma once
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigPumpkinTrick.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

// The Pumpkin's trick. The deciding client rolls each main-skill cast and sends the common mobs
// within reach; every client scares the same mobs 0.1 s later.
class PumpkinTrick : public CastEndPerk<HeroPerkConfigPumpkinTrick> {
 public:
  static constexpr float kCastDelay = 0.1f;
  static constexpr float kTrickFxHeight = 1.5f;
  static constexpr float kTrickFxLife = 3.0f;
  static constexpr const char* kTrickBuff = "PumpkinTrick";

  static void BindMethods(engine::MethodTable& t);

  void OnDespawned();
  void OnMainSkillCastEnd() override;
  // Taken only from the hero's deciding client.
  void CastPumpkinTrick(const std::vector<std::int32_t>& viewIds);

 private:
  engine::Routine Casting(std::vector<std::int32_t> viewIds);

  float lastCastTime_ = 0.0f;
  std::vector<player::MobHealth*> mobs_;  // reused by every roll
  std::vector<std::int32_t> ids_;
};

}  // namespace perks
