#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/modes/trials/TrialsModeDifficultCalculator.h"
#include "src/run/GameModeController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace trials_tests {

using engine::DateTime;
using engine::Json;
using modes::TrialsModeController;

inline core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

inline DateTime At(int year, int month, int day, int hour, int minute) {
  return DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc);
}

// Unix seconds of a clock reading: the trials store local readings as if they were UTC.
inline std::int64_t Seconds(DateTime time) { return core::TimeManager::GetUnixTimeSeconds(time); }

// A stored day valid until the given time.
inline std::string StoredDay(DateTime until, int easy, int normal, int hard, int health = 1000,
                             const char* dps = "50.5") {
  return Json{{"date", Seconds(until)}, {"player_health", health}, {"player_dps", dps},
              {"easy", {{"map_number", easy}, {"is_complete", 0}}},
              {"normal", {{"map_number", normal}, {"is_complete", 0}}},
              {"hard", {{"map_number", hard}, {"is_complete", 0}}}}
      .dump();
}

// One player's game on a clock started at `now` in a time zone at UTC, with the server-synced
// store as a login leaves it, and the kept controllers' object with the trials controller and its
// estimate. Restart makes the game anew on the store the server kept.
class TrialsGame {
 public:
  TrialsGame(DateTime now, Json prefs) : now_(now) { Begin(std::move(prefs)); }

  TrialsModeController& trials() const { return *trials_; }
  testing_support::TestWorld& world() { return world_; }

  // As both ready events would: the day is loaded or drawn.
  void Ready() {
    trials_->SetConfig(engine::DataAssets::LoadJson("server/expeditions.json").dump());
    trials_->CheckAndLoadModeData();
  }

  void Restart() {
    Json kept = engine::ClientStatic<backend::NetworkPrefsState>().prefs;
    scope_.reset();
    world_.Restart(0);
    Begin(std::move(kept));
  }

  static Json Stored() { return Json::parse(backend::NetworkPrefs::GetString(TrialsModeController::TRIALS)); }

 private:
  void Begin(Json prefs) {
    scope_.emplace(world_.client(0));
    engine::Device::Get().set_utcOffset(0);
    core::TimeManager::SetServerTime(now_.ToUnixSeconds());
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject& kept = engine::GameObject::Create("Controllers");
    kept.AddComponent<modes::TrialsModeDifficultCalculator>();
    trials_ = &kept.AddComponent<TrialsModeController>();
  }

  DateTime now_;
  testing_support::TestWorld world_{1};
  std::optional<engine::ContextScope> scope_;
  TrialsModeController* trials_ = nullptr;
};

}  // namespace trials_tests
