#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// The wasp boss's dash: it turns to the landing point the master chose short of the first wall,
// shows its warning, then dashes there firing a pair of shots to either side every delay seconds.
// Every client moves its own copy with the position stream paused and fires the same pairs.
class WaspBossChargeProjectiles final : public engine::Component {
 public:
  static constexpr float kWallBackOff = 3;
  // One call's block of ids; a dash never fires a pair beyond it.
  static constexpr int kReservedIds = 200;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only: a dash towards the target (none: straight ahead).
  void StartChargeProjectiles(std::function<void()> onComplete, const engine::GameObject* target);
  // Receiver; the landing point is packed.
  void WaspChargeProjectilesRPC(std::int32_t x, std::int32_t z, std::int32_t damage, std::int32_t ID);
  // One pair, numbered id and id + 1, at right angles to the boss's facing.
  void CastProjectiles(std::int32_t id, int damage);

  // Where a dash from the cast point along this level direction lands.
  engine::Vector3 LandingPoint(engine::Vector3 direction) const;
  bool isCharging() const { return static_cast<bool>(charge_); }

 private:
  engine::Routine Charge(engine::Vector3 point, int damage, std::int32_t firstID);
  bool Dead() const;
  void SetSynchronized(bool on);
  void ShowAlert();
  void HideAlert();

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<engine::GameObject> alert_;
  engine::Coroutine charge_;
  std::function<void()> onComplete_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
