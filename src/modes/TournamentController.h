#pragma once
#include "engine/Component.h"

namespace modes {

// The tournament's wave count (Singleton<TournamentController>): its living wave mobs, lowered by
// each one's death, and the current wave's number.
class TournamentController final : public engine::Component {
 public:
  int mobCount() const { return mobCount_; }
  void AddMobs(int count) { mobCount_ += count; }
  int waveNum() const { return waveNum_; }
  void SetWaveNum(int number) { waveNum_ = number; }

 private:
  int mobCount_ = 0;
  int waveNum_ = 0;
};

}  // namespace modes
