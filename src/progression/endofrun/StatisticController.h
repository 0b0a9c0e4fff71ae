#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/hero/PlayerStatistic.h"

namespace core {
struct DungeonEndEventArgs;
}

namespace progression {

// The run scene's keeper of the heroes' run counters, taken when the run ends so that the end
// panels read them after the heroes are gone; the local hero's turn into the account's guild
// experience.
class StatisticController final : public engine::Component {
 public:
  static constexpr const char* kGuildExpKey = "GuildExp";
  static constexpr int kWinExp = 60;
  static constexpr int kRoomExp = 10;
  static constexpr int kLevelExp = 40;

  static StatisticController* Get();
  // The guild experience a run's counters earn.
  static int GuildExpOf(const player::PlayerStatisticCounters& counters, bool isWin);

  void Awake() override;
  void OnDestroy() override;

  // Appends the counters of every hero ("Player") of the scene and adds the local hero's guild
  // experience.
  void AddPlayersStatistic(bool isWin);
  const std::vector<player::PlayerStatisticCounters>& statList() const { return statList_; }
  // The local hero's counters once the run has ended; null before.
  const player::PlayerStatisticCounters* ownStatistic() const { return own_ ? &*own_ : nullptr; }

 private:
  void OnDungeonEnd(core::DungeonEndEventArgs* const&) {}

  std::vector<player::PlayerStatisticCounters> statList_;
  std::optional<player::PlayerStatisticCounters> own_;
  core::Subscriptions subs_;
};

}  // namespace progression
