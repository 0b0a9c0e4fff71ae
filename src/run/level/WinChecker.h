#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace run {

class Mission;

// Wins the level once every one of its missions has succeeded; with none it never wins.
class WinChecker final : public engine::Component {
 public:
  // Set with the level before the checker's first frame.
  void SetWinMissions(const std::vector<Mission*>& missions);

  void Start() override;
  void OnDestroy() override;

  // One success of the mission of that id; a mission that succeeds again is not counted again.
  void MissionFinish(std::int32_t id);
  int missionFinishedCount() const { return missionFinishedCount_; }

 private:
  struct WinMission {
    engine::Ref<Mission> mission;
    std::uint64_t listener = 0;
    bool counted = false;
  };
  std::vector<WinMission> winMissions_;
  int missionFinishedCount_ = 0;
};

}  // namespace run
