#pragma once
#include <vector>

#include "engine/Component.h"
#include "src/player/hero/PlayerStatistic.h"

namespace progression {

// The run scene's keeper of the heroes' run counters, taken when the run ends so that the end
// panels read them after the heroes are gone.
class StatisticController final : public engine::Component {
 public:
  // Appends the counters of every hero ("Player") of the scene.
  void AddPlayersStatistic();
  const std::vector<player::PlayerStatisticCounters>& statList() const { return statList_; }

 private:
  std::vector<player::PlayerStatisticCounters> statList_;
};

}  // namespace progression
