#pragma once
#include <optional>
#include <string>
#include <utility>

#include "src/events/GameEventChallengeData.h"

namespace events {

// The game events of one client, as far as the shop's offers need them: the current event and
// the text of its heroic pass record "heroicPass_<eventNumber>". The record builder starts from
// the stored record, so the keys it does not set (the tickets offer's, the win streak's) are kept.
class GameEventsManager {
 public:
  static constexpr int kHeroicPassPoints = 800;

  static GameEventsManager& Get();

  const std::optional<GameEventChallengeData>& currentEventData() const { return currentEventData_; }
  void SetCurrentEvent(GameEventChallengeData data) { currentEventData_ = std::move(data); }
  // Nothing without a current event.
  void SetHeroicPassActive();
  void AddPoints(int points);
  static int GetHeroicPassPoints() { return kHeroicPassPoints; }

  // (key, record text) of the pass bought: active, points raised by the pass's points; none
  // without a current event.
  std::optional<std::pair<std::string, std::string>> GetNewHeroicPassJsonDataForTransaction() const;

 private:
  std::optional<GameEventChallengeData> currentEventData_;
};

}  // namespace events
