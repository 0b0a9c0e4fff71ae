#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace player {
class Health;
}

namespace mobs {

// A boss arena's head count: while its object is active it collects, once each, the heroes and bot
// heroes standing within its radius. The spawner empties it before a count that must be fresh.
class PlayersOnBossArenaChecker final : public engine::Component {
 public:
  void SetRadius(float radius) { radius_ = radius; }
  float radius() const { return radius_; }

  void Update() override;

  // The living entries, in the order they were collected.
  std::vector<player::Health*> GetPlayers() const;
  void Clear() { players_.clear(); }

 private:
  float radius_ = 20.0f;
  std::vector<engine::Ref<player::Health>> players_;
};

}  // namespace mobs
