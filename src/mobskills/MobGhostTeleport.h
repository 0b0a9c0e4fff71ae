#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/effects/fx/ShapeDissolve.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// A ghost boss melts away, moves while unseen and fades back in elsewhere in its arena: its
// middle, or a random spot no hero stands near. The master picks the spot; every client plays the
// fade and moves its own copy.
class MobGhostTeleport final : public engine::Component {
 public:
  static constexpr int kTries = 100;
  static constexpr float kHeroClearance = 8;
  static constexpr engine::Color kDissolveColor{0.6f, 0.75f, 1.0f};

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only; a caster that is no boss stays and is done at once.
  void StartTeleport(std::function<void()> onFinish, bool toCenter);
  // Receiver; the point is packed.
  void StartGhostTeleport(std::int32_t xPos, std::int32_t zPos);

  // Where a teleport from the caster goes in the arena of this middle with these living heroes.
  engine::Vector3 Destination(engine::Vector3 center, const std::vector<engine::Vector3>& heroes, bool toCenter) const;
  bool isTeleporting() const { return static_cast<bool>(teleport_); }
  // 0 whole, 1 gone.
  float dissolve() const { return dissolve_.amount(); }

 private:
  engine::Routine Teleport(engine::Vector3 destination);
  void Hide(bool hidden);
  void Reappear();

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  effects::ShapeDissolve dissolve_;
  engine::Coroutine teleport_;
  std::function<void()> onFinish_;
  std::uint64_t dieListener_ = 0;
  bool agentWasEnabled_ = false;
  bool hidden_ = false;
};

}  // namespace mobskills
