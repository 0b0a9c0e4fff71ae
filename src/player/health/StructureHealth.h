#pragma once
#include <cstdint>
#include <optional>

#include "src/player/health/Health.h"

namespace engine {
class MethodTable;
}

namespace player {

// A destructible structure's hit points, scaled by the hub portal and the difficulty. The owner of
// the object decides the hits and tells everyone.
class StructureHealth final : public Health {
 public:
  static void BindMethods(engine::MethodTable& t);

  int maxHp() const { return maxHp_; }
  // The authored numbers, set before the structure's first life.
  void SetMaxHp(int maxHp) { maxHp_ = maxHp; }
  void SetDestroyDelay(float destroyDelay) { destroyDelay_ = destroyDelay; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void SetHealth(int h) override;
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
              bool isHeroSkill, const std::any* data) override;

  // Receivers.
  void SetHealthRPC(std::int32_t value);
  void StuctureDestroy();

 private:
  engine::Routine RemoveRoutine();

  // The authored maximum: each life of a pooled structure scales from it afresh.
  std::optional<int> authoredMaxHp_;
  int maxHp_ = 0;
  int healthPerLevel_ = 200;
  float destroyDelay_ = 0;
};

}  // namespace player
