#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace player {
class Health;
}

namespace mobs {

// The living mobs a summoner has brought, so that its tree can stop at a maximum. Once the summoner
// dies it stops watching them, and the count stays as it was.
class SpawnedMobsCountController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Tracked until it dies; one already tracked is ignored.
  void AddHealth(player::Health& summoned);
  int GetCount() const { return static_cast<int>(healths_.size()); }

 private:
  struct Tracked {
    engine::Ref<player::Health> health;
    std::uint64_t death = 0;
  };
  void Forget(const player::Health* summoned);
  void StopWatching();

  std::vector<Tracked> healths_;
  engine::Ref<player::Health> health_;
  std::uint64_t ownDeath_ = 0;
};

}  // namespace mobs
