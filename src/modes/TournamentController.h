#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace player {
class Health;
}

namespace modes {

// The tournament's wave count (Singleton<TournamentController>): its living wave mobs, raised by the
// spawners and lowered by each registered mob's death, and the current wave's number.
class TournamentController final : public engine::Component {
 public:
  int mobCount() const { return mobCount_; }
  void AddMobCount(int count) { mobCount_ += count; }
  // Registers a wave mob and watches its death; a mob without health, or registered already, is not.
  void AddMobs(engine::GameObject& mob);
  // The count goes down; the wave's last death ends the fight.
  void OnMobDie(player::Health* health);
  int waveNum() const { return waveNum_; }
  void SetWaveNum(int number) { waveNum_ = number; }

  void OnDestroy() override;

 private:
  struct Watched {
    engine::Ref<player::Health> health;
    std::uint64_t die = 0;
  };
  std::vector<Watched> mobs_;
  int mobCount_ = 0;
  int waveNum_ = 0;
};

}  // namespace modes
