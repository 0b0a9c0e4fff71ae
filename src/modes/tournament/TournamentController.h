#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/grid/Cell.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/rooms/BossFight.h"

namespace core {
struct EndGameEventArgs;
struct TournamentWaves;
}
namespace dungeon {
struct RoomChangedEventArgs;
}
namespace engine {
class GameObject;
}
namespace mobs {
struct MobWave;
}
namespace player {
class Health;
}

namespace modes {

class TournamentEndWindowController;

// The tournament's waves in one room. Between waves a wave starter and a trader stand in it; the
// starter's use (run on the master) removes both and spawns the next wave. The master counts the
// wave's living mobs and writes each cleared wave to the room, so every client follows the wave
// number and gives its own hero the boss gold. The last wave cleared wins the run.
class TournamentController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr int kGridCellSize = 4;
  static constexpr int kBossWaveEvery = 5;
  static constexpr float kSpawnDelay = 1.0f;   // from the starter's use to the first pack
  static constexpr float kWakeDelay = 0.85f;   // from a mob's creation to its waking
  static constexpr float kTraderOffsetZ = -12.0f;
  // Room properties the master writes: the current wave's index and the boss waves cleared so far.
  static constexpr const char* kWaveKey = "tournamentWave";
  static constexpr const char* kBossesClearedKey = "tournamentBosses";

  struct Setup {
    // The plain wave set and one for each boss fight.
    const core::TournamentWaves* waves = nullptr;
    const core::TournamentWaves* lizzardBossWave = nullptr;
    const core::TournamentWaves* stoneGolemBossWave = nullptr;
    const core::TournamentWaves* hasturBossWave = nullptr;
    std::string waveStarter = "WaveStarter";
    std::string trader = "Trader";
    TournamentEndWindowController* endWindow = nullptr;
  };
  // The sets of data/mobs/TournamentWaves.json; a missing one is logged and left empty.
  static Setup ShippedSetup();

  // The scene's controller.
  static TournamentController* Get();

  void Configure(const Setup& setup);
  void Awake() override;
  void OnDestroy() override;

  // The level stands: takes its one room, places the starter and trader (master) and picks the
  // wave set by the room search's boss-fight choice.
  void StartTournament(const engine::grid::Cell& cell);

  int mobCount() const { return mobCount_; }
  void AddMobCount(int count) { mobCount_ += count; }
  // Registers a wave mob and watches its death; a mob without health, or registered already, is not.
  void AddMobs(engine::GameObject& mob);
  // The count goes down; the wave's last death ends it.
  void OnMobDie(player::Health* health);
  int waveNum() const { return waveNum_; }
  bool IsBossWave() const;
  const core::TournamentWaves* curWaves() const { return curWaves_; }
  engine::GameObject* waveStarterGo() const { return waveStarterGo_.get(); }
  std::size_t liveMobs() const { return mobs_.size(); }

  // The wave starter's action, on the master.
  void SrartWave();
  // Opens the end window with the waves lasted and the score.
  void Finish();
  // (the local hero's experience - its additional experience) x 10; 0 without a hero.
  static int Score();

  void OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict& changed) override;

 private:
  struct Watched {
    engine::Ref<player::Health> health;
    std::uint64_t die = 0;
  };
  void PlaceStarterAndTrader();
  void RemoveStarterAndTrader();
  engine::Routine Spawn();
  engine::Routine WakeMob(engine::Ref<engine::GameObject> mob, bool boss);
  engine::GameObject* SpawnMob(const std::string& templateName, int level);
  std::optional<engine::Vector3> RandomPoint() const;
  // Past the inactive waves from waveNum; false when no active wave is left.
  bool SkipInactiveWaves();
  void EndWave();
  void Win();
  void WriteProgress();
  void ReadProgress(const engine::ValueDict& properties);
  int WaveCount() const;
  const mobs::MobWave* CurrentWave() const;
  void OnEndGame(core::EndGameEventArgs* const&);
  void OnStartRoom(dungeon::RoomChangedEventArgs* const& args);

  Setup setup_;
  const core::TournamentWaves* curWaves_ = nullptr;
  net::BossFight bossFight_ = net::BossFight::noBoss;
  std::optional<engine::grid::Cell> cell_;
  std::vector<Watched> mobs_;
  int mobCount_ = 0;
  int waveNum_ = 0;
  int goldForBoss_ = 300;
  int bossesCleared_ = 0;      // the master's count, written to the room
  int bossGoldGiven_ = 0;      // this client's own hero's boss pickups
  bool waveRunning_ = false;
  bool won_ = false;
  bool finished_ = false;
  engine::Ref<engine::GameObject> waveStarterGo_;
  engine::Ref<engine::GameObject> traderGo_;
  engine::Coroutine spawning_;
  core::Subscriptions subs_;
};

}  // namespace modes
