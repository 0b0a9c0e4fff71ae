#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dungeon {
class Trigger;
}
namespace engine {
class MethodTable;
}
namespace player {
class Health;
}

namespace skills {

// A networked pooled stun that holds one combatant: it attaches itself to it on every client and
// goes away when its end trigger frees the combatant (run on the master) or the combatant dies.
class PlayerStunController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Template value: the interaction that frees the held combatant.
  void SetEndStunTrigger(dungeon::Trigger* trigger);

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Attaches the stun to the combatant of viewId on every client.
  void SetParent(std::int32_t viewId);
  void SetParentRPC(std::int32_t viewId);

  const player::Health* parentHealth() const { return parentHealth_.get(); }

 private:
  void OnEndStun(std::int32_t value);
  void Release();
  void Unhook();

  engine::Ref<dungeon::Trigger> endStunTrigger_;
  engine::Ref<player::Health> parentHealth_;
  std::uint64_t dieSubscription_ = 0;
};

}  // namespace skills
