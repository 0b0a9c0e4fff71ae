#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace player {
class Health;
}

namespace mobai {

// Keeps the boss's fail area up only while the boss lives: on at each network creation (pool reuse
// included), off at its death.
class LizzardBossFailCollider final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void Set(engine::GameObject* fail) { fail_ = fail; }
  engine::GameObject* fail() const { return fail_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  void HookDeath();
  void SetFailActive(bool active);

  engine::Ref<engine::GameObject> fail_;
  engine::Ref<player::Health> health_;
  std::uint64_t deathHandler_ = 0;
};

}  // namespace mobai
